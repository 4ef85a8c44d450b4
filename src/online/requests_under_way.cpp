#include "online/requests_under_way.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "online/attl_helper.h"

namespace {

std::set<std::tuple<GameMode, std::string, int>> recordsUnderWay;

// Scores on their way, oldest first, as the queue answers them.
std::vector<ChallengeRecord> scoresUnderWay;

bool isClaiming = false;

// Where each song's three digits sit in a completion.
constexpr std::array GROUP_UNITS{1, 1000, 1'000'000};

int scoreOf(const ChallengeRecord& record, int song) {
    return std::array{record.s1, record.s2, record.s3}[song];
}

// The scores of one season only grow: each song keeps its best, and the completion of the record that brought it
// (unless that one has none), as the backend keeps them.
ChallengeRecord joined(const ChallengeRecord& kept, ChallengeRecord newer) {
    int completion = 0;
    std::array scores{&newer.s1, &newer.s2, &newer.s3};
    for (int song = 0; song < 3; ++song) {
        const int unit = GROUP_UNITS[song];
        const bool isNewer = *scores[song] > scoreOf(kept, song) || kept.cp / unit % 1000 == 0;
        *scores[song] = std::max(*scores[song], scoreOf(kept, song));
        completion += (isNewer ? newer.cp : kept.cp) / unit % 1000 * unit;
    }
    newer.cp = completion;
    return newer;
}

}  // namespace

std::vector<SongRecordCompact> RequestsUnderWay::takeRecords(GameMode mode) {
    std::vector<SongRecordCompact> taken;
    for (const SongRecordCompact& record : ATTLHelper::getATTLRecords(mode)) {
        if (recordsUnderWay.emplace(mode, record.songId, record.score).second) taken.push_back(record);
    }
    return taken;
}

void RequestsUnderWay::carryRecord(GameMode mode, const std::string& songId, int score, int stars) {
    ATTLHelper::addATTLRecord(songId, mode, score, stars);
    recordsUnderWay.emplace(mode, songId, score);
}

void RequestsUnderWay::settleRecord(GameMode mode, const std::string& songId, int score, bool accepted) {
    recordsUnderWay.erase({mode, songId, score});
    if (accepted) ATTLHelper::deleteATTLRecord(songId, mode, score);
}

std::optional<ChallengeRecord> RequestsUnderWay::takeScores() {
    std::optional<ChallengeRecord> pending = ATTLHelper::getATTLChallengeRecord();
    if (!pending || std::ranges::count(scoresUnderWay, *pending) > 0) return std::nullopt;
    scoresUnderWay.push_back(*pending);
    return pending;
}

// The season's older scores stay set aside under the joined ones: should these come after the season ended and be
// refused, the older ones, which may have come in time, are still there to be sent on their own.
ChallengeRecord RequestsUnderWay::carryScores(const ChallengeRecord& scores) {
    std::vector<ChallengeRecord> setAside = ATTLHelper::getATTLChallengeRecordsSetAside();
    if (const std::optional<ChallengeRecord> pending = ATTLHelper::getATTLChallengeRecord())
        setAside.push_back(*pending);
    ChallengeRecord carried = scores;
    for (const ChallengeRecord& kept : setAside) {
        if (kept.ss == carried.ss) carried = joined(kept, carried);
    }
    ATTLHelper::setATTLChallengeRecordsSetAside(setAside);
    ATTLHelper::setATTLChallengeRecord(carried);
    scoresUnderWay.push_back(carried);
    return carried;
}

bool RequestsUnderWay::settleScores(const ChallengeRecord& scores, bool accepted) {
    const auto carried = std::ranges::find(scoresUnderWay, scores);
    if (carried == scoresUnderWay.end()) return false;
    scoresUnderWay.erase(carried);
    if (!accepted) return false;
    // The season's scores of runs that ended no later than these were joined into them, and count with them.
    std::vector<ChallengeRecord> setAside = ATTLHelper::getATTLChallengeRecordsSetAside();
    std::erase_if(setAside, [&](const ChallengeRecord& kept) { return kept.ss == scores.ss && kept.at <= scores.at; });
    // Newer scores in the store are on their way, and their answer will settle them.
    const bool isLatest = ATTLHelper::getATTLChallengeRecord() == scores;
    if (isLatest) {
        ATTLHelper::setATTLChallengeRecord(setAside.empty() ? std::nullopt : std::optional(setAside.back()));
        if (!setAside.empty()) setAside.pop_back();
    }
    ATTLHelper::setATTLChallengeRecordsSetAside(setAside);
    return isLatest;
}

void RequestsUnderWay::dropLateScores(const ChallengeRecord& scores) {
    const auto carried = std::ranges::find(scoresUnderWay, scores);
    if (carried == scoresUnderWay.end()) return;
    scoresUnderWay.erase(carried);
    std::vector<ChallengeRecord> setAside = ATTLHelper::getATTLChallengeRecordsSetAside();
    if (ATTLHelper::getATTLChallengeRecord() == scores) {
        ATTLHelper::setATTLChallengeRecord(setAside.empty() ? std::nullopt : std::optional(setAside.back()));
        if (!setAside.empty()) setAside.pop_back();
    } else if (const auto kept = std::ranges::find(setAside, scores); kept != setAside.end()) {
        setAside.erase(kept);
    }
    ATTLHelper::setATTLChallengeRecordsSetAside(setAside);
}

bool RequestsUnderWay::isClaimUnderWay() {
    return isClaiming;
}

void RequestsUnderWay::startClaim() {
    isClaiming = true;
}

void RequestsUnderWay::settleClaim() {
    isClaiming = false;
}
