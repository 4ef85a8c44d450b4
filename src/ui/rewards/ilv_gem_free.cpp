/*
 * Keeps the button and hint in step with the ad supply and the daily limit, and pays out after a
 * watched ad. The state is worked out again when the row is enabled, when an ad becomes ready and
 * shortly after an ad has ended.
 */
#include "ui/rewards/ilv_gem_free.h"

#include "engine/tween/tween.h"
#include "services/ad_limiter.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/ad_offer_row.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/rewarded_ad.h"

namespace {

bool isUsedUpForToday() {
    return AdLimiter::isLimited(AdLimiter::AdType::Gems);
}

void grantGems() {
    // Counted only when the reward is earned, so an ad broken off does not use up the day's limit.
    AdLimiter::countAd(AdLimiter::AdType::Gems);
    rewards::showPopupReceivedGems(tr("thank_for_watching"), ILvGemFree::GEMS);
    AnalyticHelper::logEventResourceFlowTypeSource("Gem", ILvGemFree::GEMS, "WatchVideoAd", "GemStore");
}

}  // namespace

bool ILvGemFree::isRewardedAdReady() {
    return AdManager::isRewardedAdReady() && !isUsedUpForToday();
}

void ILvGemFree::onEnable() {
    Listening::onEnable();
    refresh();
}

void ILvGemFree::setStateEnable(bool isAvailable) {
    buttonAd->setInteractable(isAvailable);
    // The limit is tested before the ad supply: once it is reached, the hint speaks of tomorrow
    // even if no ad is loaded either.
    textHint->setText(tr(isAvailable ? "watch_short_ad" : isUsedUpForToday() ? "more_reward_tomorrow" : "no_ad_yet"));
}

void ILvGemFree::onClickButtonWatchAd() {
    if (!requireRewardedAdOrExplain()) return;
    // Blocks a second press while the ad runs; the refresh in the callback decides whether the
    // button comes back.
    buttonAd->setInteractable(false);
    showRewardedAd("gem_free", [row = Ref(*this)](bool rewardEarned) {
        // The grant does not depend on the row, which may be gone by the time the ad ends. Only
        // the refresh needs it, hence the check on the Ref.
        if (rewardEarned) grantGems();
        if (row) tween::after(*row, 1, boundTo(*row, &ILvGemFree::refresh));
    });
}

ILvGemFree& buildILvGemFree(Node& parent) {
    const AdOfferRow offer = buildAdOfferRow(parent, "GemFree", "ui/gem_pile_1", tr("free_gems"), ILvGemFree::GEMS);
    auto& row = offer.panel.add<ILvGemFree>();
    row.textHint = &offer.textHint;
    row.buttonAd = &offer.buttonWatchAd.onClick(row, &ILvGemFree::onClickButtonWatchAd);
    return row;
}
