/*
 * Keeps the leaderboard of each song and mode in the preferences, as JSON rows beside a time
 * stamp, and chooses between those rows and a call to the backend. When the stamp is too old, load
 * calls ParseClient, which trims the answer and caches it if it has rows before handing it back.
 * Both paths end in the same handler, which fills in cached rows when it got none, passes the
 * player's row on to the local progress and, after a failure, works in the device's best. Writing,
 * reading, expiry and deletion share the same two keys.
 */
#include "online/leaderboard_helper.h"

#include "core/stored_time.h"
#include "engine/io/encoding.h"
#include "engine/io/prefs.h"
#include "online/parse_client.h"

namespace {

std::string rowsKey(const std::string& songId, GameMode mode) {
    return "song_leaderboard_global" + songId + gameModeName(mode);
}

std::string timeKey(const std::string& songId, GameMode mode) {
    return "time_caching_lb_global" + songId + gameModeName(mode);
}

void cut(std::string& text) {
    // Counts UTF-16 units, not characters: an emoji outside the basic plane takes two, so at most
    // 32 of those fit into 64 units.
    text = encoding::utf16Prefix(text, LeaderboardHelper::MAX_TEXT_UNITS);
}

void cut(std::optional<std::string>& text) {
    if (text) cut(*text);
}

// Its name, country, level, sticker and what finds its avatar; nothing of what it owns.
ParseUser shownUser(ParseUser user) {
    // Fields not named here keep their defaults, which is how gems and purchases are left out. A
    // new text field must also join the list below, or it stays uncut.
    ParseUser shown{.objectId = std::move(user.objectId),
                    .dName = std::move(user.dName),
                    .pId = std::move(user.pId),
                    .pUid = std::move(user.pUid),
                    .fbId = std::move(user.fbId),
                    .xp = user.xp,
                    .cc = std::move(user.cc),
                    .vsi = user.vsi};
    for (auto* text : {&shown.objectId, &shown.dName, &shown.pId, &shown.pUid, &shown.fbId, &shown.cc}) cut(*text);
    return shown;
}

// The device's best takes the player's row, or a place of its own among the others.
void keepOwnBest(LeaderboardHelper::Rows& rows, const std::string& songId, GameMode mode) {
    // Without a score on the device there is nothing to place, and the rows stay as they are.
    const int best = GameProgress::getSongScore(songId, mode);
    if (best <= 0) return;
    const auto own = std::ranges::find_if(rows, [](const SongRecord& row) { return row.user.isMainUser(); });
    if (own != rows.end() && own->score >= best) return;
    // The old row goes before the new place is sought, so the player doesn't appear twice.
    if (own != rows.end()) rows.erase(own);
    // Relies on the rows being best first. Only a lower score gives way: a best of 500 among 900,
    // 500 and 300 lands third, after the equal 500, and at the end if no row is lower.
    const auto place = std::ranges::find_if(rows, [best](const SongRecord& row) { return row.score < best; });
    rows.insert(place, {ParseUser::fromMainUser(), songId, best, GameProgress::getSongStars(songId, mode)});
}

}  // namespace

LeaderboardHelper::Rows LeaderboardHelper::shownRows(Rows rows) {
    if (rows.size() > MAX_ROWS) rows.resize(MAX_ROWS);
    for (SongRecord& row : rows) {
        row.user = shownUser(std::move(row.user));
        cut(row.songId);
    }
    return rows;
}

void LeaderboardHelper::load(const std::string& songId, GameMode mode, std::function<void(Rows, bool failed)> onRows) {
    const auto deliver = [=](Rows rows, bool failed) {
        // Serves two cases: the fresh path below passes no rows on purpose and gets them from the
        // cache here, and a call that brought none gets the stale ones.
        if (rows.empty()) rows = getCachedSongLeaderboardGlobal(songId, mode);
        for (const SongRecord& row : rows) {
            if (row.user.isMainUser()) GameProgress::updateLocalRecord(songId, mode, row.score, row.stars);
        }
        if (failed) keepOwnBest(rows, songId, mode);
        onRows(std::move(rows), failed);
    };
    if (isCacheGlobalExpired(songId, mode)) {
        ParseClient::getSongLeaderboardGlobal(songId, mode, deliver);
    } else {
        deliver({}, false);
    }
}

void LeaderboardHelper::cacheSongLeaderboardGlobal(const std::string& songId, GameMode mode, const Rows& rows) {
    // Trims again, so the stored size stays bounded whoever the caller is.
    prefs::setString(rowsKey(songId, mode), json::write(Kelvor::Parse::SongRecordResponse{shownRows(rows)}));
    StoredTime::stamp(timeKey(songId, mode));
}

LeaderboardHelper::Rows LeaderboardHelper::getCachedSongLeaderboardGlobal(const std::string& songId, GameMode mode) {
    auto cached = json::read<Kelvor::Parse::SongRecordResponse>(prefs::getString(rowsKey(songId, mode)));
    return cached && cached->result ? shownRows(std::move(*cached->result)) : Rows();  // an older cache kept it all
}

bool LeaderboardHelper::isCacheGlobalExpired(const std::string& songId, GameMode mode) {
    return !StoredTime::isWithin(timeKey(songId, mode), std::chrono::hours(1));
}

// Both keys must go. With the rows deleted but the stamp kept, the board would still count as
// fresh, and load would give an empty list instead of asking the backend.
void LeaderboardHelper::deleteSongLeaderboardCache(const std::string& songId, GameMode mode) {
    prefs::deleteKey(rowsKey(songId, mode));
    prefs::deleteKey(timeKey(songId, mode));
}
