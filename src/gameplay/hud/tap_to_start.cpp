/*
 * Shows and hides notices through two canvas groups, one for the whole and one for the blinking
 * part. Each change of state first stops the tweens of both, so that an earlier fade-out cannot
 * switch off a notice that has just reappeared.
 */
#include "gameplay/hud/tap_to_start.h"

#include "core/events.h"
#include "engine/ui/widget.h"
#include "services/ad_banner.h"

// Returns the fade so that fadeIn can chain the blinking to its end; the hop overlay ignores it
// and stays steady.
Tween BlinkingNotice::appear() {
    stopTweens();
    node().setActive(true);
    blinker->setAlpha(1);
    canvasGroup->setAlpha(0);
    return tween::fade(canvasGroup, 1, 2);
}

void BlinkingNotice::fadeIn() {
    appear().onComplete([this] { doBlink(); });
}

void BlinkingNotice::doBlink() {
    stopTweens();
    blinker->setAlpha(1);
    tween::fade(blinker, 0, 1).ease(Ease::InQuad).loops(Tween::FOREVER, Loop::Yoyo);
}

void BlinkingNotice::fadeOut() {
    stopTweens();
    tween::fade(canvasGroup, 0, 1).ease(Ease::Linear).onComplete([this] { setInactive(); });
}

void BlinkingNotice::setInactive() {
    stopTweens();
    node().setActive(false);
}

void BlinkingNotice::stopTweens() {
    tween::kill(*canvasGroup);
    tween::kill(*blinker);
}

void TapToStart::fadeIn() {
    setInteractable(true);
    BlinkingNotice::fadeIn();
}

void TapToStart::fadeOut() {
    // Touches are refused before the fade begins, so a second tap during that second does not
    // start the run again.
    setInteractable(false);
    BlinkingNotice::fadeOut();
}

void TapToStart::setInteractable(bool isInteractable) {
    canvasGroup->takesTouches = isInteractable;
}

void TapToStart::onPointerDown(const PointerEvent& /*event*/) {
    AdBanner::hideBanner();
    fadeOut();
    EventManager::TriggerEvent(GameEvent::TAP_TO_START);
}

void TapToStartHop::fadeIn() {
    setInteractable(true);
    appear();
}
