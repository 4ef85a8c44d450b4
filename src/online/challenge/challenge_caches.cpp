// ChallengeHelper: what the device keeps of the seasons.
#include <algorithm>
#include <ranges>

#include "core/stored_time.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "online/challenge/challenge_helper.h"
#include "online/wire/records.h"

namespace {

using CachedSeason = Kelvor::Parse::CloudResponse<ChallengeData>;

constexpr const char* CURRENT_SEASON = "current_challenge_season";
constexpr const char* CURRENT_DATA = "current_challenge_data";
constexpr const char* DATA_STAMP = "challenge_cache_updated_at";
// Kept apart from DATA_STAMP because the leaderboard goes stale after an hour and the season after
// a day.
constexpr const char* RECORD_STAMP = "challenge_record_cache_updated_at";
// Holds the moment of the end, not a remaining time, so it needs no rewriting as time passes.
constexpr const char* END_TIME = "challenge_remaining_time_client";
constexpr const char* OLD_DATA = "old_challenge_data";

std::string seasonKey(int season) {
    return "challenge_data_season" + std::to_string(season);
}

// Expects the season inside a response envelope, so raw text and the output of
// serializeChallengeData are read the same way. Text that cannot be parsed becomes an empty
// response and so counts as no season.
std::optional<ChallengeData> readCached(std::string_view key) {
    auto data = json::read<CachedSeason>(prefs::getString(key)).value_or(CachedSeason()).result;
    // isWhole accepts any season 0, so the number is checked as well. Season 0 passes only under
    // OLD_DATA, final and without scores, which is the mark that setOldChallengeDataToFinal
    // writes.
    const bool isMark = data && key == OLD_DATA && data->isFinal && !data->myRecord;
    return data && data->isWhole() && (data->season != 0 || isMark) ? data : std::nullopt;
}

// Leaves CURRENT_SEASON alone, since syncChallengeCaches still needs the number after the data is
// gone.
void forgetCurrentData() {
    for (const char* key : {CURRENT_DATA, DATA_STAMP, RECORD_STAMP}) prefs::deleteKey(key);
}

}  // namespace

std::int64_t ChallengeHelper::getRemainingTimeSeconds() {
    // The age is negative while the end lies ahead: 90 seconds before it, -90 gives 90. Without a
    // stamp the result is 0, which isChallengeExpired takes as expired.
    const auto sinceEnd = StoredTime::age(END_TIME);
    return sinceEnd ? std::max<std::int64_t>(-sinceEnd->count(), 0) : 0;
}

void ChallengeHelper::cacheRemainingTimeSeconds(std::int64_t seconds) {
    StoredTime::stamp(END_TIME, std::chrono::seconds(seconds));
}

int ChallengeHelper::getClientChallengeSeason() {
    return prefs::getInt(CURRENT_SEASON);
}

std::optional<ChallengeData> ChallengeHelper::getCachedChallengeData() {
    return readCached(CURRENT_DATA);
}

bool ChallengeHelper::isChallengeCacheValid() {
    return StoredTime::isWithin(DATA_STAMP, std::chrono::days(1));
}

bool ChallengeHelper::isChallengeRecordCacheValid() {
    return StoredTime::isWithin(RECORD_STAMP, std::chrono::hours(1));
}

void ChallengeHelper::cacheChallengeData(const ChallengeData& data) {
    cacheChallengeData(serializeChallengeData(data));
}

void ChallengeHelper::cacheChallengeData(const std::string& rawText) {
    // The text is stored unchecked, and readCached judges it on each read. RECORD_STAMP is not
    // touched, so this does not renew the leaderboard.
    prefs::setString(CURRENT_DATA, rawText);
    StoredTime::stamp(DATA_STAMP);
}

void ChallengeHelper::cacheChallengeDataWithRecord(const ChallengeData& data) {
    cacheChallengeData(data);
    StoredTime::stamp(RECORD_STAMP);
}

void ChallengeHelper::resyncMyRecordToLeaderboard(ChallengeData& data) {
    if (!data.records) data.records.emplace();
    std::vector<ChallengeRecord>& rows = *data.records;
    const auto totals = rows | std::views::transform(&ChallengeRecord::tt);
    Log::debug("reresyncMyRecordToLeaderboard: record = {}", fmt::join(totals, ", "));
    Log::debug("record count = {}", rows.size());
    auto own = std::ranges::find_if(rows, &ChallengeRecord::isOwn);
    // The insertion may move the rows in memory, so the iterator that it returns replaces the old
    // one.
    if (own == rows.end()) own = rows.insert(own, ChallengeRecord{.user = ParseUser::fromMainUser()});

    const MyRecord scores = data.myRecord.value_or(MyRecord{});
    own->s1 = scores.score1;
    own->s2 = scores.score2;
    own->s3 = scores.score3;
    own->tt = scores.total();
    // After sorting, `own` may point at another player's row, so it must be filled before this.
    // Equal totals keep their order: a new row of 70 added after 90, 70 and 50 ends up third.
    std::ranges::stable_sort(rows, std::greater(), &ChallengeRecord::tt);
    prefs::setString(CURRENT_DATA, serializeChallengeData(data));  // the stamps stay: the other rows are no newer
}

void ChallengeHelper::clearCurrentChallengeDataCache() {
    prefs::deleteKey(CURRENT_SEASON);
    forgetCurrentData();
}

void ChallengeHelper::syncChallengeCaches(int cloudSeason) {
    const int known = getClientChallengeSeason();
    // With no season known yet there is nothing to compare, so cached data stays as it is.
    if (known != 0 && cloudSeason != known) {
        prefs::deleteKey(OLD_DATA);
        // The 64-bit subtraction cannot overflow. From season 7, only 8 counts as next; 9 or 6
        // leaves no ended season behind.
        const bool isNext = std::int64_t{cloudSeason} - known == 1;
        // The copy has to come before forgetCurrentData, which deletes its source.
        if (isNext && prefs::hasKey(CURRENT_DATA)) prefs::setString(OLD_DATA, prefs::getString(CURRENT_DATA));
        forgetCurrentData();
    }
    // An answer of 0 keeps the last known number, so a later season is still compared with it.
    if (cloudSeason != 0) prefs::setInt(CURRENT_SEASON, cloudSeason);
}

std::optional<ChallengeData> ChallengeHelper::getCachedOldChallengeData() {
    return readCached(OLD_DATA);
}

void ChallengeHelper::cacheOldChallengeData(const ChallengeData& data) {
    prefs::setString(OLD_DATA, serializeChallengeData(data));
}

void ChallengeHelper::setOldChallengeDataToFinal(bool isClaimed) {
    std::optional<ChallengeData> ended = getCachedOldChallengeData();
    if (ended) {
        ended->isClaimed = isClaimed;
    } else {
        // A bare ChallengeData has season 0 and no scores; with isFinal set below, it is the mark
        // that readCached lets through.
        ended.emplace();
    }
    ended->isFinal = true;
    cacheOldChallengeData(*ended);
}

std::optional<ChallengeData> ChallengeHelper::getChallengeDataBySeason(int season) {
    return readCached(seasonKey(season));
}

void ChallengeHelper::cacheChallengeDataBySeason(int season, const std::string& rawText) {
    prefs::setString(seasonKey(season), rawText);
}

std::string ChallengeHelper::serializeChallengeData(const ChallengeData& data) {
    return json::write(CachedSeason{data});
}
