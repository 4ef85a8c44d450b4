/*
 * Answers questions about songs from stored progress, without changing any of it. `modeOrder`
 * fixes the order of a song's modes, `modeProgress` walks that order to find the next mode, and
 * `suggest` combines this with the level and the scores to choose a song.
 */
#include "ui/songs/song_rules.h"

#include <algorithm>

#include "music/song_helper.h"
#include "state/game_progress.h"
#include "state/level_helper.h"

namespace songRules {
namespace {

using enum GameMode;

bool hasLevelFor(const SongData& song) {
    return LevelHelper::level() >= float(song.levelToUnlock);
}

bool wasPlayed(const SongData& song) {
    return std::ranges::any_of(std::array{Normal, ZigZag, PlanetRush},
                               [&](GameMode mode) { return GameProgress::getSongScore(song.id, mode) > 0; });
}

// Every third song asks an ad for the same two modes.
bool costsAnAd(GameMode mode, int songIndex) {
    switch (songIndex % 3) {
        case 0: return mode == InvisibleSpace || mode == ZigZag;
        case 1: return mode == LeftOrRight || mode == Hop;
        default: return mode == Heroic || mode == PlanetRush;
    }
}

}  // namespace

// A level song opens by level or by a stored unlock. Ad and gem songs need the stored unlock, and
// a song of no known type stays closed.
bool isOpen(const SongData& song) {
    if (song.isTypeLevel()) return hasLevelFor(song) || SongHelper::isSongUnlocked(song.id);
    return (song.isTypeAd() || song.isTypeGem()) && SongHelper::isSongUnlocked(song.id);
}

// A mode that costs an ad stays open once it has a score, even without a stored unlock.
bool isModeOpen(const SongData& song, GameMode mode) {
    return !costsAnAd(mode, song.songIndex) || GameProgress::getSongScore(song.id, mode) > 0 ||
           GameModeHelper::isModeUnlocked(mode, song.id);
}

std::array<GameMode, TOTAL_MODES> modeOrder(FirstPlayingMode first, int songIndex) {
    std::array order{Normal, ZigZag, Hop, PlanetRush, InvisibleSpace, LeftOrRight, Heroic};
    auto leader = order.begin();
    if (first == FirstPlayingMode::zigzag) leader += 1;
    // The remainder stays within 0 to 3, so only the first four modes can lead. The `max` turns a
    // negative index into 0, since a negative remainder would point before the array.
    if (first == FirstPlayingMode::mix) leader += std::max(songIndex, 0) % 4;
    // Moves the leader to the front and shifts those before it back by one. With `mix` and index
    // 6, 6 % 4 = 2 gives Hop, Normal, ZigZag, PlanetRush and then the rest unchanged.
    std::rotate(order.begin(), leader, leader + 1);
    return order;
}

ModeProgress modeProgress(const SongData& song) {
    ModeProgress progress{.hasStarInAll = true};
    for (const GameMode mode : modeOrder(FBRemoteConfigHelper::getFirstPlayingMode(), song.songIndex)) {
        const int stars = GameProgress::getSongStars(song.id, mode);
        if (stars == 3) ++progress.completed;
        // `exchange` answers true only once, so `next` keeps the first mode without a star. If
        // every mode has one, it stays Normal.
        if (stars == 0 && std::exchange(progress.hasStarInAll, false)) progress.next = mode;
    }
    return progress;
}

std::optional<SongChoice> suggest(std::span<const SongRef> songs) {
    // The list is cut at the first song that is too high, even if later ones are not. At level 4,
    // songs that want 1, 3, 5 and 2 leave only the first two.
    const auto firstTooHigh = std::ranges::find_if(songs, [](const SongRef& song) { return !hasLevelFor(*song); });
    const std::span candidates(songs.begin(), firstTooHigh);
    if (candidates.empty()) return std::nullopt;

    for (const SongRef& song : candidates) {
        if (!wasPlayed(*song)) return SongChoice{song, isOpen(*song) ? modeProgress(*song).next : Normal};
    }
    // Modes are the outer loop, so a missing star in Normal on any candidate comes before a
    // missing one in ZigZag on the first.
    for (const GameMode mode : {Normal, ZigZag, PlanetRush, InvisibleSpace, LeftOrRight, Heroic}) {
        for (const SongRef& song : candidates) {
            if (GameProgress::getSongStars(song->id, mode) == 0) return SongChoice{song, mode};
        }
    }
    return SongChoice{candidates.back(), ZigZag};
}

}  // namespace songRules
