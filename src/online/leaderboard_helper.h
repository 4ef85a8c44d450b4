// The rows of a song's leaderboard in one mode, cached for an hour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/wire/records.h"

class LeaderboardHelper {
public:
    using Rows = std::vector<SongRecord>;  // best first

    // Gives the cached rows at once while they are fresh. Otherwise asks the backend and gives its rows later, or the
    // stale ones when it has none. If the player's own row beats the device's best of this mode, it replaces it.
    static void load(const std::string& songId, GameMode mode, std::function<void(Rows)> onRows);

    static void cacheSongLeaderboardGlobal(const std::string& songId, GameMode mode, const std::string& data);
    // Empty when nothing readable is cached.
    static Rows getCachedSongLeaderboardGlobal(const std::string& songId, GameMode mode);
    static bool isCacheGlobalExpired(const std::string& songId, GameMode mode);
    // After a new best, so that the next opening shows it.
    static void deleteSongLeaderboardCache(const std::string& songId, GameMode mode);
};
