// The rows of a song's leaderboard in one mode, cached for an hour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/wire/records.h"

class LeaderboardHelper {
public:
    using Rows = std::vector<SongRecord>;  // best first

    static constexpr size_t MAX_ROWS = 100;       // as many as the backend ranks
    static constexpr size_t MAX_TEXT_UNITS = 64;  // UTF-16 units of each text of a row

    // What a board keeps of an answer, whatever it held: its first rows, each with only what a row shows, and each of
    // those texts cut short.
    static Rows shownRows(Rows rows);

    // Gives the cached rows at once while they are fresh. Otherwise asks the backend and gives its rows later, or the
    // stale ones when it has none. If the player's own row beats the device's best of this mode, it replaces it. When
    // the backend's board can't be had (no connection, an error, a page that is not the backend's), `failed` is set and
    // the rows hold the device's best, so the player still finds their own place.
    static void load(const std::string& songId, GameMode mode, std::function<void(Rows, bool failed)> onRows);

    // Keeps the rows as an answer would hold them, {"result": [...]}, so a cache of any age reads alike.
    static void cacheSongLeaderboardGlobal(const std::string& songId, GameMode mode, const Rows& rows);
    // Empty when nothing readable is cached.
    static Rows getCachedSongLeaderboardGlobal(const std::string& songId, GameMode mode);
    static bool isCacheGlobalExpired(const std::string& songId, GameMode mode);
    // After a new best, so that the next opening shows it.
    static void deleteSongLeaderboardCache(const std::string& songId, GameMode mode);
};
