#include "online/leaderboard_helper.h"

#include "core/stored_time.h"
#include "engine/io/prefs.h"
#include "online/parse_client.h"

namespace {

std::string rowsKey(const std::string& songId, GameMode mode) {
    return "song_leaderboard_global" + songId + gameModeName(mode);
}

std::string timeKey(const std::string& songId, GameMode mode) {
    return "time_caching_lb_global" + songId + gameModeName(mode);
}

}  // namespace

void LeaderboardHelper::load(const std::string& songId, GameMode mode, std::function<void(Rows)> onRows) {
    const auto deliver = [=](Rows rows) {
        if (rows.empty()) rows = getCachedSongLeaderboardGlobal(songId, mode);
        for (const SongRecord& row : rows) {
            if (row.user.isMainUser()) GameProgress::updateLocalRecord(songId, mode, row.score, row.stars);
        }
        onRows(std::move(rows));
    };
    if (isCacheGlobalExpired(songId, mode)) {
        ParseClient::getSongLeaderboardGlobal(songId, mode, deliver);
    } else {
        deliver({});
    }
}

void LeaderboardHelper::cacheSongLeaderboardGlobal(const std::string& songId, GameMode mode, const std::string& data) {
    prefs::setString(rowsKey(songId, mode), data);
    StoredTime::stamp(timeKey(songId, mode));
}

LeaderboardHelper::Rows LeaderboardHelper::getCachedSongLeaderboardGlobal(const std::string& songId, GameMode mode) {
    auto cached = json::read<Kelvor::Parse::SongRecordResponse>(prefs::getString(rowsKey(songId, mode)));
    return cached && cached->result ? std::move(*cached->result) : Rows();
}

bool LeaderboardHelper::isCacheGlobalExpired(const std::string& songId, GameMode mode) {
    return !StoredTime::isWithin(timeKey(songId, mode), std::chrono::hours(1));
}

void LeaderboardHelper::deleteSongLeaderboardCache(const std::string& songId, GameMode mode) {
    prefs::deleteKey(rowsKey(songId, mode));
    prefs::deleteKey(timeKey(songId, mode));
}
