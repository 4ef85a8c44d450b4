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

// The rules of a mode: one row of a table that never changes.
struct GameModeInfo {
    static constexpr float VIP_GEM_RATE_FACTOR = 1.5f;

    GameMode mode = GameMode::Normal;
    float gemRatePercent = 0;  // the chance that a platform carries a gem
    float xpGainMultiplier = 1;

    /// A member finds gems half as often again.
    float gemRatePercentFor(bool isVipMember) const {
        return isVipMember ? gemRatePercent * VIP_GEM_RATE_FACTOR : gemRatePercent;
    }

    static std::span<const GameModeInfo> listGameMode();
    // Null for a value outside the enumeration.
    static const GameModeInfo* find(GameMode mode);
    static bool isModeInvisible(GameMode mode) { return mode == GameMode::InvisibleSpace || mode == GameMode::Heroic; }

    static Text getGameModeLocalized(GameMode mode);
    static Text getGameModeDescriptionLocalized(GameMode mode);
};
