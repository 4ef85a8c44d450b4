/*
 * Offers the prize of an ended season, claims it through the backend and shares the rank as a
 * picture. A claim fixes the prize at the click, sends it, and grants that same prize when the
 * answer allows it. The answer is handled by free functions that hold copies of the data, so it is
 * carried through even if the popup has closed. Afterwards the challenge screen moves on to the
 * running season that came with the answer.
 */
#include "ui/challenge/popup_claim_challenge_prize.h"

#include "core/screens.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/pending_claim.h"
#include "online/parse_client.h"
#include "online/requests_under_way.h"
#include "platform/network.h"
#include "platform/share.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "state/magic_box_helper.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/reward_popups.h"

namespace {

// The prize of the player's rank; but a claim already made stands for the prize of the rank it was made at, which
// scores that came late may since have changed, and its answer grants that one.
ChallengePrize prizeOf(const ChallengeData& ended) {
    // A copy, so a pending claim's amounts do not overwrite the shared prize list.
    ChallengePrize prize = ChallengeHelper::listChallengePrize[ended.calculatePrizeIndex()];
    if (const std::optional<PendingClaim> claim = PendingClaim::of(ClientUser::main().id, ended.season)) {
        prize.gems = claim->gems;
        prize.magicBoxes = claim->magicBoxes;
    }
    return prize;
}

// Goes through instance because an answer or a dialog button can arrive after the popup has gone.
void closePopup() {
    if (PopupClaimChallengePrize::instance) PopupClaimChallengePrize::instance->Close();
}

void grant(const ChallengePrize& prize) {
    MagicBoxHelper::updateToATTL(prize.magicBoxes);
    rewards::showPopupReceivedGems({}, prize.gems);
    AnalyticHelper::logEventResourceFlowTypeSource("MagicBox", prize.magicBoxes, "ChallengeReward", "Challenge");
}

// Both outcomes end the same way: the old season counts as claimed and the running one is shown.
// Only the grant is left out when the backend says that the prize was claimed before.
void onClaimAnswered(ChallengeData ended, const ChallengePrize& claimed, ChallengeData running) {
    if (running.isOldRecordClaimed) {
        Screens::get().showDialogOneButton(tr("oops"), tr("already_claimed"), tr("ok"));
    } else {
        grant(claimed);
    }
    // Set before caching, so the stored season carries the mark.
    ended.isClaimed = true;
    closePopup();
    ChallengeHelper::cacheOldChallengeData(ended);
    ChallengeScene::showSeason(std::move(running));
}

void onClaimFailed() {
    DialogActionListener& dialog =
        network::isConnected() ? Screens::get().showDialogUnknownError()
                               : Screens::get().showDialogOneButton(tr("error"), tr("msg_require_internet"), tr("ok"));
    // The popup stays open behind the dialog until its button is pressed.
    dialog.setOnButton1Click(closePopup);
}

}  // namespace

// The back key can close the popup under the busy overlay, so a claim under way is seen through without it.
void challenge::showPopupClaimChallengePrize() {
    const auto& shown = PopupClaimChallengePrize::instance;
    const ChallengeData* ended = ChallengeHelper::challengeData();
    // A popup that is already closing does not stop a new one from opening.
    if (!ended || RequestsUnderWay::isClaimUnderWay() || (shown && !shown->isClosing())) return;
    CanvasGlobal::instance->open(buildPopupClaimChallengePrize).setChallengeData(*ended);
}

void PopupClaimChallengePrize::onCreate() {
    instance = this;
}

void PopupClaimChallengePrize::setChallengeData(ChallengeData ended) {
    challengeData_ = std::move(ended);
    const int rank = challengeData_.getMyPosition(0);
    // Without a record of the player's, the score shown is 0.
    const int total = challengeData_.myRecord.value_or(MyRecord{}).total();
    ranking_ = ChallengeScene::rankText(rank);

    textSeason->setText(tr("season_number", {{"NUM_SEASON", challengeData_.season}}));
    textRanking->setText(tr("challenge_ranking", {{"NUM_RANK", ranking_}, {"SCORE", style::number(total)}}));
    const ChallengePrize prize = prizeOf(challengeData_);
    textGem->setText(std::to_string(prize.gems));
    textMagicBox->setText(std::to_string(prize.magicBoxes));
    // Logged when the popup is filled, before the player has claimed anything.
    AnalyticHelper::logEventClaimChallengeReward(rank);
}

void PopupClaimChallengePrize::onClickButtonClaim() {
    if (RequestsUnderWay::isClaimUnderWay()) return;
    Screens::get().showIndicator(tr("please_wait"));
    // Worked out again at the click, since a pending claim may have been recorded after the labels
    // were filled.
    const ChallengePrize claimed = prizeOf(challengeData_);
    ParseClient::setClaimedToRecord(challengeData_.season, claimed, [ended = challengeData_, claimed](auto running) {
        // The indicator is hidden before the outcome is looked at, so it goes away on failure too.
        Screens::get().hideIndicator();
        if (!running) return onClaimFailed();
        onClaimAnswered(ended, claimed, std::move(*running));
    });
}

void PopupClaimChallengePrize::onClickButtonShare() {
    startRoutine(shareRank());
}

// The button only turns invisible, so that the card keeps its shape in the picture.
Routine PopupClaimChallengePrize::shareRank() {
    CanvasGroup& button = CanvasGroup::of(*buttonShare);
    button.setAlpha(0);
    // Lets a frame be drawn without the button before the picture is taken.
    co_await endOfFrame();
    const Text message = tr("msg_share_rank", {{"NUM_RANK", ranking_}, {"NUM_SEASON", challengeData_.season}});
    share::screenshot("share_screenshot", message, "Zumbrel");
    // The button returns only after one more frame has ended, so it stays out of the picture while
    // that is being captured.
    co_await nextFrame();
    co_await endOfFrame();
    button.setAlpha(1);
}
