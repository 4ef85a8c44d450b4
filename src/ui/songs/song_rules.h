// What the player's progress makes of a song: whether it is open, which mode comes next, and what to suggest.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/fb_remote_config_helper.h"
#include "music/song_data.h"
#include "state/game_mode.h"

struct SongChoice {
    SongRef song;
    GameMode mode = GameMode::Normal;
};

namespace songRules {

inline constexpr int TOTAL_MODES = 7;

struct ModeProgress {
    GameMode next = GameMode::Normal;  // the first of the order without a star
    int completed = 0;                 // modes with all three stars
    bool hasStarInAll = false;
};

bool isOpen(const SongData& song);
/// Whether the mode panel offers the mode without an ad.
bool isModeOpen(const SongData& song, GameMode mode);

std::array<GameMode, TOTAL_MODES> modeOrder(FirstPlayingMode first, int songIndex);
ModeProgress modeProgress(const SongData& song);

/// Among the songs from the top down to the first that wants a higher level; nothing when that is the very first.
std::optional<SongChoice> suggest(std::span<const SongRef> songs);

}  // namespace songRules
