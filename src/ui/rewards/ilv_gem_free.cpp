#include "ui/rewards/ilv_gem_free.h"

#include "engine/tween/tween.h"
#include "services/ad_limiter.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/rewarded_ad.h"

namespace {

bool isUsedUpForToday() {
    return AdLimiter::isLimited(AdLimiter::AdType::Gems);
}

void grantGems() {
    AdLimiter::countAd(AdLimiter::AdType::Gems);
    CanvasGlobal::instance->showPopupReceivedGems(tr("thank_for_watching"), ILvGemFree::GEMS);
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
    textHint->setText(tr(isAvailable ? "watch_short_ad" : isUsedUpForToday() ? "more_reward_tomorrow" : "no_ad_now"));
}

void ILvGemFree::onClickButtonWatchAd() {
    if (!requireRewardedAdOrExplain()) return;
    buttonAd->setInteractable(false);
    AdManager::showRewardedVideo([row = Ref(*this)](bool rewardEarned) {
        if (rewardEarned) grantGems();
        if (row) tween::after(*row, 1, boundTo(*row, &ILvGemFree::refresh));
    });
    AnalyticHelper::logEventWatchRewardAd("gem_free");
}

ILvGemFree& buildILvGemFree(Node& parent) {
    Node& panel = style::panel(parent, "GemFree").minSize(0, 128);
    auto& row = panel.add<ILvGemFree>();
    style::image(panel, "ImageGems", "ui/gem_pile_1").size(96);

    Box& texts = style::column(panel, "Texts", 6).align(Anchor::Left);
    style::label(texts, "TextTitle", tr("free_gems")).left();
    row.textHint = &style::note(texts, "TextHint", {}).left().wrap(2);

    row.buttonAd = &style::adButton(panel, "ButtonWatchAd", "+" + style::number(ILvGemFree::GEMS));
    row.buttonAd->size(144, style::TOUCH).onClick(row, &ILvGemFree::onClickButtonWatchAd);
    return row;
}
