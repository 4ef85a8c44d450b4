// What the player has achieved and unlocked in each song and mode.
#pragma once

#include <string>

#include "state/game_mode.h"

struct LocalRecord {
    std::string songId;
    GameMode mode = GameMode::Normal;
    int score = 0;
    int stars = 0;
};

class GameProgress {
public:
    static int getSongScore(const std::string& songId, GameMode mode);
    static int getSongStars(const std::string& songId, GameMode mode);  // 0 to 3

    // Stores a score that beats the best, and sends it to the backend.
    static void setSongRecord(const std::string& songId, GameMode mode, int score, int stars);
    // Stores a score that beats the best, and says whether it did.
    static bool updateLocalRecord(const std::string& songId, GameMode mode, int score, int stars);
    // Stores the score whatever the best is.
    static void setSongRecordToLocal(const std::string& songId, GameMode mode, int score, int stars);
};

// Unlocks stay on the device.
class GameModeHelper {
public:
    static void setUnlockMode(GameMode gameMode, const std::string& songId);
    static bool isModeUnlocked(GameMode gameMode, const std::string& songId);
};
