#include "online/requests_under_way.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "online/attl_helper.h"

namespace {

std::set<std::tuple<GameMode, std::string, int>> recordsUnderWay;

// Scores on their way, oldest first, as the queue answers them, each with the scores of another season that it set
// aside in the store.
struct CarriedScores {
    ChallengeRecord scores;
    std::optional<ChallengeRecord> setAside;
};
std::vector<CarriedScores> scoresUnderWay;

bool isClaiming = false;

bool isCarried(const ChallengeRecord& scores) {
    return std::ranges::find(scoresUnderWay, scores, &CarriedScores::scores) != scoresUnderWay.end();
}

// Newer scores of the same season take over what the ones that they replace in the store had set aside.
std::optional<ChallengeRecord> takeSetAside(const ChallengeRecord& replaced) {
    const auto carried = std::ranges::find(scoresUnderWay, replaced, &CarriedScores::scores);
    return carried == scoresUnderWay.end() ? std::nullopt : std::exchange(carried->setAside, std::nullopt);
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
    if (!pending || isCarried(*pending)) return std::nullopt;
    scoresUnderWay.push_back({*pending, std::nullopt});
    return pending;
}

void RequestsUnderWay::carryScores(const ChallengeRecord& scores) {
    std::optional<ChallengeRecord> setAside = ATTLHelper::getATTLChallengeRecord();
    if (setAside && setAside->ss == scores.ss) setAside = takeSetAside(*setAside);
    ATTLHelper::setATTLChallengeRecord(scores);
    scoresUnderWay.push_back({scores, std::move(setAside)});
}

bool RequestsUnderWay::settleScores(const ChallengeRecord& scores, bool accepted) {
    const auto carried = std::ranges::find(scoresUnderWay, scores, &CarriedScores::scores);
    if (carried == scoresUnderWay.end()) return false;
    const std::optional<ChallengeRecord> setAside = carried->setAside;
    scoresUnderWay.erase(carried);
    // Newer scores in the store are on their way, and their answer will settle them.
    if (!accepted || ATTLHelper::getATTLChallengeRecord() != scores) return false;
    ATTLHelper::setATTLChallengeRecord(setAside);
    return true;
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
