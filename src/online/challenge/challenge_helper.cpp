/*
 * Keeps the season on screen in memory and applies the player's runs and purchases to it. A new
 * best score changes the season first, then goes to the backend client, and then into the
 * leaderboard and the cache. An unlock is sent and cached too, but leaves the leaderboard as it
 * is. Until setChallengeData has supplied a season, both do nothing.
 */
#include "online/challenge/challenge_helper.h"

#include <algorithm>

#include "engine/io/log.h"
#include "online/parse_client.h"

namespace {

void sendScores(const ChallengeData& data) {
    const MyRecord scores = data.myRecord.value_or(MyRecord{});
    // Sends all three scores and the whole completion, whichever song changed; missing scores go
    // as zeros.
    ParseClient::updateChallengeRecord(data.season, scores.score1, scores.score2, scores.score3, data.completion);
}

bool keepIfBest(ChallengeData& data, const std::string& songId, int score, int percent) {
    if (score <= 0) return false;
    if (!data.myRecord) data.myRecord.emplace();
    const int song = data.songNumber(songId);
    // Song 0 must be ruled out first, because MyRecord::score takes any number but 1 and 2 for
    // song 3. An equal score is no new record.
    if (song == 0 || score <= data.myRecord->score(song)) return false;

    // The percent follows the best score and not the furthest run: 900 points at 80 percent
    // replace 800 at 95.
    data.myRecord->score(song) = score;
    // A group of 0 would close a song that was paid for.
    if (percent > 0 || data.group(song) != ChallengeData::GROUP_BOUGHT) data.setGroup(song, percent);
    Log::debug("song{}: cp = {}, completion = {}", song, percent, data.completion);
    return true;
}

std::optional<ChallengeData> shownSeason;

ChallengeData* shown() {
    return shownSeason ? &*shownSeason : nullptr;
}

}  // namespace

const ChallengeData* ChallengeHelper::challengeData() {
    return shown();
}

void ChallengeHelper::setChallengeData(ChallengeData data) {
    Log::debug("challenge: shows season {}, {}", data.season, data.isCurrent ? "running" : "ended");
    shownSeason = std::move(data);
}

ChallengeData* ChallengeHelper::challengeDataOf(int season) {
    return shownSeason && shownSeason->season == season ? shown() : nullptr;
}

bool ChallengeHelper::recordRun(const std::string& songId, int score, int completionPercent) {
    ChallengeData* data = shown();
    const bool isNewRecord = data && keepIfBest(*data, songId, score, completionPercent);
    Log::debug("goback to challenge scene: isNewRecord = {}, completion = {}", isNewRecord,
               isNewRecord ? data->completion : -1);
    if (isNewRecord) {
        sendScores(*data);
        resyncMyRecordToLeaderboard(*data);
    }
    return isNewRecord;
}

void ChallengeHelper::setSongUnlocked(const std::string& songId) {
    ChallengeData* data = shown();
    const int song = data ? data->songNumber(songId) : 0;
    // Song 1 is open from the start, and 0 means that no season is shown or that it lacks this
    // song.
    if (song < 2) return;
    data->setGroup(song, ChallengeData::GROUP_BOUGHT);
    sendScores(*data);
    cacheChallengeData(*data);
}

Text ChallengeHelper::exchangeSecondsToMinutes(std::int64_t seconds) {
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = left / 86400;
    const std::int64_t hours = left / 3600 % 24;
    const std::int64_t minutes = left / 60 % 60;
    // Only the two largest units are shown: 93784 seconds give 1 day and 2 hours, and 3599 give 59
    // minutes and 59 seconds.
    if (days > 0) return tr("day_hour", {{"DAY", days}, {"HOUR", hours}});
    if (hours > 0) return tr("hour_min", {{"HOUR", hours}, {"MIN", minutes}});
    return tr("min_second", {{"MIN", minutes}, {"SEC", left % 60}});
}
