// ParseClient: the seasons of the challenge, the player's scores in them and the claim of a prize.
#include <set>

#include "core/events.h"
#include "core/screens.h"
#include "engine/io/translation.h"
#include "engine/scene/calendar.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/pending_claim.h"
#include "online/client/cloud_call.h"
#include "online/parse_client.h"
#include "online/requests_under_way.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/magic_box_helper.h"

using namespace Kelvor::Parse;

namespace {

using SeasonResponse = CloudResponse<ChallengeData>;
using ScoresResponse = CloudResponse<UpdateChallengeRecordResponse>;

// Added to every time left, so that the backend has moved on by the time a countdown ends and asks.
constexpr std::int64_t GRACE_MS = 30'000;
// Ten years: keeps the arithmetic on a wild answer in range.
constexpr std::int64_t LONGEST_MS = 315'360'000'000;

std::int64_t withGrace(std::int64_t timeLeft) {
    return std::clamp(timeLeft, -LONGEST_MS, LONGEST_MS) + GRACE_MS;
}

web::Fields uidForm() {
    return {{"uid", ClientUser::main().id}};
}

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(calendar::now().time_since_epoch()).count();
}

web::Fields scoreForm(const ChallengeRecord& record) {
    return {{"uid", ClientUser::main().id},        {"season", std::to_string(record.ss)},
            {"score1", std::to_string(record.s1)}, {"score2", std::to_string(record.s2)},
            {"score3", std::to_string(record.s3)}, {"completion", std::to_string(record.cp)}};
}

// Sends the scores in the queue. When the run ended and when the scores leave tell the backend how late they come,
// whatever the clock says; so the time of leaving is read as the call leaves, not while it waits its turn, which would
// count the wait as time played after the season.
template <class Body>
void sendScoresQueued(const std::string& function, const ChallengeRecord& record, cloud::Handler<Body> handle) {
    cloud::sendingQueue().enqueue(
        [function, form = scoreForm(record), at = record.at, handle](GeneralAction::Completion freeQueue) mutable {
            if (at != 0) {
                form.emplace_back("playedAt", std::to_string(at));
                form.emplace_back("sentAt", std::to_string(nowMs()));
            }
            cloud::sendNow<Body>({function, std::move(form)}, cloud::thenFree(handle, freeQueue));
        });
}

void learnTimeLeft(ChallengeData& running) {
    running.timeLeft = withGrace(running.timeLeft);
    ChallengeHelper::cacheRemainingTimeSeconds(running.timeLeft / 1000);
}

void learnRunningSeason(ChallengeData& running) {
    ChallengeHelper::syncChallengeCaches(running.season);
    learnTimeLeft(running);
}

// Lets `store` cache the season of an answer, and then hands it to the caller.
cloud::Handler<SeasonResponse> onSeason(const char* operation, ParseClient::ChallengeCallback callback,
                                        std::function<void(ChallengeData&, const std::string& text)> store) {
    return [=](cloud::Answer<SeasonResponse> answer) {
        if (answer.result && answer.result->season == 0) {
            Log::error("Server error: {}: challengeId = 0", operation);
            answer.result.reset();
        }
        if (answer.result) store(*answer.result, answer.text);
        callback(std::move(answer.result));
    };
}

void showAcceptedScores(int season, const UpdateChallengeRecordResponse& accepted) {
    ChallengeData* shown = ChallengeHelper::challengeDataOf(season);
    if (!shown || !shown->isCurrent) return;
    shown->myRecord = MyRecord{accepted.myRecord->s1, accepted.myRecord->s2, accepted.myRecord->s3};
    if (accepted.records && !accepted.records->empty()) shown->records = accepted.records;
    ChallengeHelper::cacheChallengeDataWithRecord(*shown);
    EventManager::TriggerEvent(UpdateChallengeLBEvent{});
}

// Refused scores leave the store, and the player hears of them, once a season. Older scores of the season that were
// set aside under them may have come in time, and go out on their own.
void onScoresTooLate(const ChallengeRecord& sent) {
    static std::set<int> told;
    Log::info("updateChallengeRecord: the scores of season {} came after it ended", sent.ss);
    RequestsUnderWay::dropLateScores(sent);
    ParseClient::syncATTLChallengeRecordToServer();
    if (!told.insert(sent.ss).second) return;
    Screens::get().showDialogOneButton(tr("oops"), tr("challenge_scores_too_late", {{"NUM_SEASON", sent.ss}}),
                                       tr("ok"));
}

void onScoresAnswered(const ChallengeRecord& sent, const cloud::Answer<ScoresResponse>& answer) {
    if (!answer.result) {
        Log::info("updateChallengeRecord error: {}: {}", cloud::peerText(answer.reason), cloud::peerText(answer.text));
        RequestsUnderWay::settleScores(sent, false);
    } else if (answer.result->tooLate) {
        onScoresTooLate(sent);
    } else if (RequestsUnderWay::settleScores(sent, true)) {
        showAcceptedScores(sent.ss, *answer.result);
    }
}

}  // namespace

void ParseClient::getChallengeTimeLeft(std::function<void(std::optional<ChallengeTimeLeft>)> callback) {
    cloud::sendNow<CloudResponse<ChallengeTimeLeft>>({"getChallengeTimeLeft"}, [callback](auto answer) {
        if (answer.result) {
            ChallengeHelper::syncChallengeCaches(answer.result->season);
            if (answer.result->timeLeft > 0) answer.result->timeLeft = withGrace(answer.result->timeLeft);
        }
        callback(answer.result);
    });
}

void ParseClient::getChallengeData(ChallengeCallback callback) {
    const auto store = [](ChallengeData& data, const std::string& text) {
        Log::debug("get challenge data success: ");
        learnTimeLeft(data);
        if (ChallengeHelper::challengeDataOf(data.season)) return;
        ChallengeHelper::syncChallengeCaches(data.season);
        ChallengeHelper::cacheChallengeData(text);
    };
    const web::Fields form = ClientUser::main().isSignedIn() ? uidForm() : web::Fields{};
    cloud::sendQueued({"getCurrentChallengeDataWithRecord", form}, onSeason("getChallengeData", callback, store));
}

void ParseClient::getChallengeDataOldBeforeNew(ChallengeCallback callback) {
    if (!ClientUser::main().isSignedIn()) return getChallengeData(std::move(callback));
    // Settled first, so that a prize claimed without an answer is not offered again.
    resendPendingClaim();

    const auto store = [](ChallengeData& data, const std::string& text) {
        Log::debug("getChallengeDataOldBeforeNew success: ");
        if (!data.isCurrent) {
            data.isFinal = true;
            ChallengeHelper::clearCurrentChallengeDataCache();
            ChallengeHelper::cacheOldChallengeData(data);
            ChallengeHelper::cacheChallengeDataBySeason(data.season, text);
            return;
        }
        learnRunningSeason(data);
        if (const ChallengeData* shown = ChallengeHelper::challengeDataOf(data.season); shown && shown->records) {
            data.records = shown->records;
            ChallengeHelper::cacheChallengeData(data);
        } else {
            ChallengeHelper::cacheChallengeData(text);
        }
        ChallengeHelper::setOldChallengeDataToFinal(true);
    };
    constexpr const char* NAME = "getChallengeDataOldBeforeNew";
    cloud::sendQueued({NAME, uidForm()}, onSeason(NAME, callback, store));
}

void ParseClient::getChallengeRecordBySeason(int season, ChallengeCallback callback) {
    const auto store = [season](ChallengeData& data, const std::string& text) {
        const ChallengeData* shown = ChallengeHelper::challengeDataOf(data.season);
        if (shown) {
            data.myRecord = shown->myRecord;
            data.completion = shown->completion;
            data.isFinal = shown->isFinal;
            data.isClaimed = shown->isClaimed;
        }
        // An ended season on the screen must not take the place of the running one in the caches.
        if (shown && shown->isCurrent && data.isCurrent) {
            learnRunningSeason(data);
            ChallengeHelper::cacheChallengeDataWithRecord(data);
        } else {
            ChallengeHelper::cacheChallengeDataBySeason(season, text);
        }
    };
    cloud::sendQueued({"getChallengeDataWithRecordBySeason", web::Fields{{"season", std::to_string(season)}}},
                      onSeason("getChallengeRecordBySeason", callback, store));
}

void ParseClient::setClaimedToRecord(int season, const ChallengePrize& prize, ChallengeCallback callback) {
    const std::optional<PendingClaim> claim = PendingClaim::start(ClientUser::main().id, season, prize);
    if (!claim) {
        Log::warn("setClaimedToRecord: not sent, since the claim can't be saved or another one waits");
        resendPendingClaim();
        return callback(std::nullopt);
    }
    sendClaim(*claim, std::move(callback));
}

// Its answer is the first that the device hears of the prize: that is when it is granted.
void ParseClient::resendPendingClaim() {
    const std::optional<PendingClaim> pending = PendingClaim::load();
    if (!pending || pending->uid != ClientUser::main().id || RequestsUnderWay::isClaimUnderWay() ||
        !PendingClaim::isSaved()) {
        return;
    }
    sendClaim(*pending, [claim = *pending](const std::optional<ChallengeData>& running) {
        if (!running) return;
        // The ended season, wherever it is kept, no longer offers its prize.
        if (const std::optional<ChallengeData> ended = ChallengeHelper::getCachedOldChallengeData();
            ended && ended->season == claim.season) {
            ChallengeHelper::setOldChallengeDataToFinal(true);
        }
        if (const ChallengeData* shown = ChallengeHelper::challengeDataOf(claim.season); shown && !shown->isCurrent) {
            ChallengeHelper::setChallengeData(*running);
        }
        if (running->isOldRecordClaimed) return;
        MagicBoxHelper::updateToATTL(claim.magicBoxes);
        GemHelper::update(claim.gems);
        Screens::get().refreshGemLabels();
        AnalyticHelper::logEventResourceFlowTypeSource("MagicBox", claim.magicBoxes, "ChallengeReward", "Challenge");
        const Text prize = tr("received_challenge_prize", {{"NUM_GEM", claim.gems}, {"NUM_BOX", claim.magicBoxes}});
        Screens::get().showDialogOneButton(tr("season_number", {{"NUM_SEASON", claim.season}}), prize, tr("ok"));
    });
}

void ParseClient::sendClaim(const PendingClaim& claim, ChallengeCallback callback) {
    const auto store = [](ChallengeData& data, const std::string& text) {
        Log::debug("setClaimedToRecord success: ");
        learnRunningSeason(data);
        ChallengeHelper::cacheChallengeData(text);
    };
    const web::Fields form{{"uid", claim.uid}, {"season", std::to_string(claim.season)}, {"claimId", claim.claimId}};
    RequestsUnderWay::startClaim();
    const auto settle = [claim, callback](std::optional<ChallengeData> running) {
        RequestsUnderWay::settleClaim();
        if (running) PendingClaim::settle(claim);
        callback(std::move(running));
    };
    cloud::sendNow({"setClaimedToRecord", form}, onSeason("setClaimedToRecord", settle, store));
}

void ParseClient::updateChallengeRecord(int season, int score1, int score2, int score3, int completion) {
    const ChallengeRecord record = RequestsUnderWay::carryScores(
        {.ss = season, .s1 = score1, .s2 = score2, .s3 = score3, .cp = completion, .at = nowMs()});
    sendScoresQueued<ScoresResponse>("updateChallengeRecordAndGetLeaderboard", record,
                                     [record](const auto& answer) { onScoresAnswered(record, answer); });
}

void ParseClient::syncATTLChallengeRecordToServer() {
    const std::optional<ChallengeRecord> record = RequestsUnderWay::takeScores();
    if (!record) return;
    // Any answer of the backend's own accepts them, except one that says they came too late.
    sendScoresQueued<cloud::Accepted>("syncATTLChallengeRecord", *record, [record](const auto& answer) {
        const std::optional<ScoresResponse> verdict = json::read<ScoresResponse>(answer.text);
        if (answer.result && verdict && verdict->result && verdict->result->tooLate) return onScoresTooLate(*record);
        RequestsUnderWay::settleScores(*record, answer.result);
    });
}
