// The nine game modes and the table of their rules.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/io/translation.h"

enum class GameMode { Normal, LeftOrRight, InvisibleSpace, Heroic, AlienFight, PlanetRush, Tunnel, ZigZag, Hop };

inline constexpr std::array ALL_GAME_MODES{GameMode::Normal, GameMode::LeftOrRight, GameMode::InvisibleSpace,
                                           GameMode::Heroic, GameMode::AlienFight,  GameMode::PlanetRush,
                                           GameMode::Tunnel, GameMode::ZigZag,      GameMode::Hop};

// The value's own name, "PlanetRush", as in preference keys and on the wire. Other values give their number.
std::string gameModeName(GameMode mode);

// One shared entry for each mode.
struct GameModeInfo {
    GameMode mode = GameMode::Normal;
    float gemRatePercent = 0;  // the chance that a platform carries a gem
    float xpGainMultiplier = 1;
    bool isChallengeGame = false;

    static std::span<GameModeInfo> listGameMode();
    // Null for a value outside the enumeration.
    static GameModeInfo* find(GameMode mode);
    // Marks the shared entry as a challenge run, until the home screen clears the mark.
    static GameModeInfo* getChallengeGameInfo(GameMode mode);
    // Raises every gem chance by half; only the first call does.
    static void setGemFindingRateForVipMember();
    static bool isModeInvisible(const GameModeInfo* info);

    static Text getGameModeLocalized(GameMode mode);
    static Text getGameModeDescriptionLocalized(GameMode mode);
};
