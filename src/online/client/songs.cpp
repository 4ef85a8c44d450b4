// ParseClient: the song list, best records and song leaderboards.
#include <stdexcept>

#include "core/screens.h"
#include "music/song_data.h"
#include "online/attl_helper.h"
#include "online/client/cloud_call.h"
#include "online/leaderboard_helper.h"
#include "online/parse_client.h"
#include "online/requests_under_way.h"
#include "state/client_user.h"

using namespace Kelvor::Parse;

namespace {

// The modes with functions of their own on the backend; the others share Normal's.
constexpr std::array MODES_WITH_ENDING{GameMode::LeftOrRight, GameMode::InvisibleSpace, GameMode::Heroic,
                                       GameMode::PlanetRush,  GameMode::ZigZag,         GameMode::Hop};

// For LeftOrRight, "getSongRecords" gets gameModeName(mode) appended; for Normal the base comes
// back as it is. A mode that gets its own function on the backend must be added to
// MODES_WITH_ENDING, or its calls go on using the shared name.
std::string methodName(const char* base, GameMode mode) {
    return std::ranges::count(MODES_WITH_ENDING, mode) > 0 ? base + gameModeName(mode) : base;
}

Routine reloadSongListSoon() {
    co_await unscaledSeconds(2);
    Screens::get().reloadSongList();
}

}  // namespace

std::string ParseClient::getMethodName_getSongRecords(GameMode mode) {
    return methodName("getSongRecords", mode);
}

std::string ParseClient::getMethodName_updateSongRecord(GameMode mode) {
    return methodName("updateSongRecord", mode);
}

std::string ParseClient::getMethodName_updateSongRecords(GameMode mode) {
    return methodName("updateSongRecords", mode);
}

std::string ParseClient::getMethodName_getSongLeaderboardGlobal(GameMode mode) {
    return methodName("getSongLeaderboardGlobal", mode);
}

void ParseClient::getSongListFromServer() {
    ParseConnection::sendRequest("getSongListV3")
        .OnSuccess([](const std::string& text) {
            try {
                // The list is built before the text is cached: if building throws a runtime_error,
                // the caching is skipped, so a text that can't be built doesn't replace the cached
                // one.
                SongData::buildListSongWithCloudSongsV3(text);
                SongData::cacheCloudSongsV3(text);
                Screens::get().reloadSongList();
            } catch (const std::runtime_error& failure) {
                Log::error("getSongListFromServer: error:{}", failure.what());
            }
        })
        .OnError([](const std::string& reason, const std::string& body) {
            Log::info("getSongListFromServer: reason = {}, error = {}", cloud::peerText(reason), cloud::peerText(body));
        });
}

// The record is handed to RequestsUnderWay before it is sent, and settled there under the same
// mode, song and score once the answer comes.
void ParseClient::updateSongRecord(const std::string& songId, GameMode mode, int score, int stars) {
    if (!ClientUser::main().isSignedIn()) return;
    RequestsUnderWay::carryRecord(mode, songId, score, stars);
    const web::Fields form{{"uid", ClientUser::main().id},
                           {"songId", songId},
                           {"score", std::to_string(score)},
                           {"stars", std::to_string(stars)}};
    const cloud::Call call{getMethodName_updateSongRecord(mode), form};
    cloud::sendQueued<CloudResponse<SongRecord>>(call, [=](const auto& answer) {
        // The device takes the score and stars of the answer, which may differ from those just
        // sent.
        if (answer.result) GameProgress::updateLocalRecord(songId, mode, answer.result->score, answer.result->stars);
        // Settles with the score that was sent, not the one answered, so that it names the record
        // carried above. An answer without a result settles it as not accepted.
        RequestsUnderWay::settleRecord(mode, songId, score, answer.result.has_value());
    });
}

// Sends one request for each mode that has records to send, because the function's name depends on
// the mode. Modes without any send nothing.
void ParseClient::syncATTLRecordsToServer() {
    for (GameMode mode : ALL_GAME_MODES) {
        const ATTLRecordRequest request{RequestsUnderWay::takeRecords(mode), ClientUser::main().id};
        if (request.records.empty()) continue;
        const cloud::Call call{getMethodName_updateSongRecords(mode), json::toValue(request)};
        // The request is captured by copy because the loop's own is gone when the answer comes.
        // The answer has one outcome, which settles every row of that mode.
        cloud::sendNow<cloud::Accepted>(call, [request, mode](const auto& answer) {
            for (const auto& row : request.records)
                RequestsUnderWay::settleRecord(mode, row.songId, row.score, answer.result);
        });
    }
}

// Walks the whole catalogue in every mode and adds the device's own scores to the pending records.
// A score of 0 counts as no record and is passed over.
void ParseClient::keepLocalRecordsPending() {
    for (const SongRef& song : SongData::listSong()) {
        for (GameMode mode : ALL_GAME_MODES) {
            const int score = GameProgress::getSongScore(song->id, mode);
            if (score > 0) ATTLHelper::addATTLRecord(song->id, mode, score, GameProgress::getSongStars(song->id, mode));
        }
    }
}

// Unlike syncATTLRecordsToServer, this puts the records of all modes into a single request, so
// each row has to name its mode.
void ParseClient::syncLocalRecordsToServer() {
    ATTLLocalRecordRequest request{{}, ClientUser::main().id};
    for (GameMode mode : ALL_GAME_MODES) {
        for (const auto& row : RequestsUnderWay::takeRecords(mode)) {
            request.records.push_back({{row.songId, mode, row.score, row.stars}});
        }
    }
    if (request.records.empty()) return;
    // Song by song, in the catalogue's order.
    std::ranges::stable_sort(request.records, {}, [](const LocalRecord& row) {
        // The sort key is the song's position in the catalogue; a song that is not in it gets the
        // end position and sorts last. The sort is stable, so a song's rows keep the order of the
        // modes: rows gathered as (B, first mode), (A, first mode), (A, second mode) become A, A,
        // B when A precedes B.
        return std::ranges::find(SongData::listSong(), row.songId, &SongData::id);
    });
    cloud::sendNow<cloud::Accepted>({"setSongRecords", json::toValue(request)}, [request](const auto& answer) {
        for (const auto& row : request.records)
            RequestsUnderWay::settleRecord(row.mode, row.songId, row.score, answer.result);
    });
}

// Fetches the records mode by mode without waiting for the answers, only spacing the calls: six
// pauses of half a second put Normal's call about 3 seconds after the first. Normal goes last
// because its answer is the one that reloads the song list, by which time the other modes have had
// a head start. Modes outside MODES_WITH_ENDING, other than Normal, are not fetched here.
Routine ParseClient::getDataFromServerToLocal() {
    for (GameMode mode : MODES_WITH_ENDING) {
        getSongRecords(mode);
        co_await seconds(0.5f);
    }
    getSongRecords(GameMode::Normal);
}

void ParseClient::getSongRecords(GameMode mode) {
    if (!ClientUser::main().isSignedIn()) return;
    const cloud::Call call{getMethodName_getSongRecords(mode), web::Fields{{"uid", ClientUser::main().id}}};
    cloud::sendNow<SongRecordResponse>(call, [mode](const auto& answer) {
        // A call without a result is treated as an empty list, so it changes no local record and
        // starts no reload.
        const std::vector<SongRecord> rows = emptyIfNull(answer.result);
        for (const SongRecord& row : rows) GameProgress::updateLocalRecord(row.songId, mode, row.score, row.stars);
        if (mode != GameMode::Normal || rows.empty()) return;
        // Runs on ParseCloud, which outlives the scenes, so the two-second wait doesn't depend on
        // the screen that was open.
        ParseCloud::instance().startRoutine(reloadSongListSoon());
    });
}

// Needs no signed-in player, since the request names only the song.
void ParseClient::getSongLeaderboardGlobal(const std::string& songId, GameMode mode,
                                           std::function<void(std::vector<SongRecord>, bool failed)> callback) {
    const cloud::Call call{getMethodName_getSongLeaderboardGlobal(mode), web::Fields{{"songId", songId}}};
    cloud::sendQueued<SongRecordResponse>(call, [=](const auto& answer) {
        std::vector<SongRecord> rows = LeaderboardHelper::shownRows(emptyIfNull(answer.result));
        // An empty board or a failed call leaves the earlier cache and its time alone, so
        // LeaderboardHelper::load can still fall back on the old rows. The rows are cached before
        // the callback, which takes them by move.
        if (!rows.empty()) LeaderboardHelper::cacheSongLeaderboardGlobal(songId, mode, rows);
        callback(std::move(rows), !answer.result);
    });
}
