/*
 * Shows the days of the streak and pays out today's gems. updateUi derives the whole display from
 * the stored claims and runs at creation, when an ad becomes ready and on the way out of a claim.
 * The claim buttons, today's cell and the watched ad all end in claimUpTo, which pays only the
 * shares not yet taken, so a share claimed one way is not paid again by another.
 */
#include "ui/rewards/popup_daily_reward.h"

#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/rewarded_ad.h"

namespace {

// A total to reach, not an amount to add: claimUpTo subtracts what was already taken.
constexpr int BOTH_SHARES = DailyRewardHelper::SHARES_A_DAY;

void setAvailable(TwoStateObject& button, bool available) {
    available ? button.setState1() : button.setState2();
}

}  // namespace

void ILvPopupDailyReward::setData(const DRPack& drpack, int currentIndex, bool isClaimed) {
    const bool isToday = drpack.index == currentIndex;
    isToday ? bgSwitcher->setState2() : bgSwitcher->setState1();
    imageGem->setColor(isToday ? Color::white() : imageGemInactiveColor);
    // The index counts from zero, so index 2 reads as day 3.
    textDay->setText(isToday ? tr("today") : tr("day_number", {{"DAY", drpack.index + 1}}));
    textDay->setColor(isToday ? style::GOLD : style::QUIET);
    textGem->setText(style::number(drpack.gems));
    // The mark pops in only when it changes from hidden to shown, so this test has to come before
    // setActive. The number passed rises from 0.1 on the first day to 0.4 on the sixth.
    if (isClaimed && !groupClaimed->isActiveSelf()) style::popIn(*groupClaimed, 0.1f + 0.06f * float(drpack.index));
    groupClaimed->setActive(isClaimed);
}

void ILvPopupDailyReward::setClickable(bool isClickable) {
    // The button sits in the look for today, which is obj2 of the switcher; the cells of other
    // days have one too.
    bgSwitcher->obj2->getInChildren<Button>()->setInteractable(isClickable);
}

void PopupDailyReward::onCreate() {
    updateUi();
    AnalyticHelper::logEventOpenDailyReward();
}

void PopupDailyReward::updateUi() {
    const int today = DailyRewardHelper::getTodayDRPack().index;
    const bool isClaimedX1 = DailyRewardHelper::isClaimedX1Today();
    const bool isClaimedX2 = DailyRewardHelper::isClaimedX2Today();
    for (const DRPack& pack : DailyRewardHelper::listDRPack) {
        ILvPopupDailyReward& day = *listItem[size_t(pack.index)];
        // Today gets its mark only after both shares, but its cell stops taking presses after the
        // first. Between the two, only the second share is still open.
        day.setData(pack, today, pack.index < today || (pack.index == today && isClaimedX2));
        day.setClickable(pack.index == today && !isClaimedX1);
    }

    const bool isVip = ClientUser::main().isVipMember();
    buttonVipClaim->node().setActive(isVip);
    buttonClaim->node().setActive(!isVip);
    buttonX2->node().setActive(!isVip);
    // Depends on the second share alone, so someone who took one share and then became a member
    // can still claim the rest here.
    setAvailable(*buttonVipClaim, !isClaimedX2);
    setAvailable(*buttonClaim, !isClaimedX1);
    setAvailable(*buttonX2, !isClaimedX2 && AdManager::isRewardedAdReady());
    textX2Unavailable->setText(tr(isClaimedX2 ? "doubled" : "no_ad_yet"));

    const char* offer = isVip ? "msg_vip_double_dr" : "watchad_double_reward";
    textMessage->setText(tr(isClaimedX2 ? "more_reward_tomorrow" : offer));
}

void PopupDailyReward::onClickButtonClaim() {
    claimUpTo(ClientUser::main().isVipMember() ? BOTH_SHARES : 1, "DailyReward");
}

void PopupDailyReward::onClickButtonDouble() {
    // The state may have changed since the buttons were last drawn, so a press that no longer
    // applies only redraws them.
    if (DailyRewardHelper::isClaimedX2Today() || !AdManager::isRewardedAdReady()) return updateUi();
    watchRewardedAd("x2_daily_reward", boundTo(*this, &PopupDailyReward::onAdWatched));
}

void PopupDailyReward::onAdWatched() {
    claimUpTo(BOTH_SHARES, "DailyRewardX2");
}

// What is due comes from the stored claims, never from what the buttons show: the day may even have turned.
void PopupDailyReward::claimUpTo(int shares, std::string_view source) {
    const DRPack& pack = DailyRewardHelper::getTodayDRPack();
    // With 10 gems a share and one share taken, a claim up to 2 pays 10 and a claim up to 1 pays
    // nothing; with none taken, a claim up to 2 pays 20.
    const int taken = BOTH_SHARES - DailyRewardHelper::sharesLeftToday();
    if (taken >= shares) return updateUi();

    const int gems = (shares - taken) * pack.gems;
    // Stored before updateUi runs, which reads the claims back to redraw the buttons.
    shares == BOTH_SHARES ? DailyRewardHelper::setClaimedX2(pack.index) : DailyRewardHelper::setClaimedX1(pack.index);
    rewards::showPopupReceivedGems({}, gems);
    updateUi();
    EventManager::TriggerEvent(ClaimDailyReward{});
    AnalyticHelper::logEventResourceFlowTypeSource("Gem", gems, source, std::to_string(pack.index));
}
