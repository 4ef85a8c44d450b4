// Experience points and the level they come to.
#pragma once

#include <cstdint>
#include <string>

struct GameModeInfo;

class LevelHelper {
public:
    static constexpr float XP_GAIN_FROM_DISTANCE = 0.9f;

    static void initLevel();
    // The whole part is the level, from 1; the fraction is the progress towards the next.
    static float level();
    static std::int64_t getCurrentXp();

    // Adds a gain and sends it to the backend.
    static void updateXp(int amount);
    static void setXpToLocal(std::int64_t xp);  // a total below zero is taken as none

    static float xpToLevel(std::int64_t xp);
    static int xpToLevelRounded(std::int64_t xp);
    static float getXpOfLevel(int level);

    // Call it before the run's own record is stored: a song that already has three stars pays less.
    static int calculateRewardedXpFromPassedDistance(const std::string& songId, const GameModeInfo& gameModeInfo,
                                                     float distance);
};
