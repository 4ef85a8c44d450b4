#include "ui/run/popup_continue_game.h"

#include "core/events.h"
#include "core/sound_effect.h"
#include "engine/tween/tween.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "state/gem_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/popup_gem.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/rewarded_ad.h"

namespace {

constexpr TweenId COUNTDOWN = "countdown_continue";
constexpr float COUNTDOWN_END = 0.99f;  // just under 1, so that each number stands for a whole second

}  // namespace

// Opened after its run has gone, it shows nothing of it and closes at its first update.
void PopupContinueGame::onCreate() {
    if (!run_) return;
    const RunSummary run = run_->summary();
    const ContinueOffer& offer = run_->continueOffer();
    const bool isFree = offer.offersFree(run.lap, run.isChallenge);
    const bool offersAd = offer.offersAd(AdManager::isRewardedAdReady(), run.isChallenge);

    freeButton->setActive(isFree);
    shineFree->setActive(isFree);
    buttonNoThank->setActive(isFree && run.stars > 2);

    payButtons->setActive(!isFree);
    buttonAd->shown(offersAd);
    shineAd->setActive(offersAd);
    buttonGem->setActive(offer.offersGems(run.isChallenge)).setScale(offersAd ? 0.9f : 1);
    shineGem->setActive(!offersAd);
    textGemPrice->setText(style::number(offer.gemPrice()));
    gemBalance->setActive(buttonGem->isActive());
}

// The opening pause is the tween's own delay, so that holding the countdown holds that too.
void PopupContinueGame::onStart() {
    if (!run_) return;
    tween::value(*this, COUNTDOWN_END + COUNTDOWN_SECONDS, COUNTDOWN_END, COUNTDOWN_SECONDS,
                 [this](float time) { showCountdown(time); })
        .delay(0.5f)
        .ease(Ease::Linear)
        .id(COUNTDOWN)
        .onComplete([this] { endRun(); });
}

void PopupContinueGame::showCountdown(float time) {
    fill->setValue((time - COUNTDOWN_END) / COUNTDOWN_SECONDS);
    if (int(time) >= shownNumber_) return;
    shownNumber_ = int(time);
    textCountdown->setText(std::to_string(shownNumber_));
    style::popIn(*textCountdown);
    playSound("countdown_tick");
}

void PopupContinueGame::holdCountdown(bool held) {
    CanvasGroup::of(node()).interactable = !held;
    if (held) {
        tween::pause(COUNTDOWN);
    } else {
        tween::play(COUNTDOWN);
    }
}

void PopupContinueGame::onClickButtonContinueFree() {
    if (!run_) return;
    run_->continuePaid(ContinueOffer::Payment::Free);
    continueRun();
}

void PopupContinueGame::onClickButtonContinueAd() {
    buttonAd->setInteractable(false);
    shineAd->setActive(false);
    if (!requireRewardedAd()) return;
    holdCountdown(true);
    showRewardedAd("popup_continue", boundTo(*this, &PopupContinueGame::onAdFinished));
}

void PopupContinueGame::onAdFinished(bool rewardEarned) {
    if (isClosing()) return;
    if (!rewardEarned) return holdCountdown(false);
    if (!run_) return;
    run_->continuePaid(ContinueOffer::Payment::Ad);
    continueRun();
}

void PopupContinueGame::onClickButtonContinueGem() {
    if (!run_) return;
    if (GemHelper::gems() >= gemPrice()) return continueForGems(GemHelper::update, "PopupContinue1");
    holdCountdown(true);
    playSound("denied");
    rewards::openPopupGem().setOnCloseCallback(boundTo(*this, &PopupContinueGame::onGemPopupClosed));
}

void PopupContinueGame::onGemPopupClosed() {
    if (isClosing() || !run_) return;
    if (GemHelper::gems() < gemPrice()) return holdCountdown(false);
    continueForGems(GemHelper::updateToATTL, "PopupContinue2");
}

void PopupContinueGame::continueForGems(void (*changeBalance)(int), std::string_view analyticsItem) {
    const int price = gemPrice();
    changeBalance(-price);
    run_->continuePaid(ContinueOffer::Payment::Gems);
    playSound("purchase");
    continueRun();
    AnalyticHelper::logEventResourceFlowTypeSink("Gem", price, "ContinuePlaying", analyticsItem);
}

int PopupContinueGame::gemPrice() const {
    return run_->continueOffer().gemPrice();
}

void PopupContinueGame::continueRun() {
    Close();
    EventManager::TriggerEvent(GameEvent::CONTINUE_PLAYING);
}

void PopupContinueGame::onPreClosed() {
    tween::kill(COUNTDOWN);
}
