// How the result screen presents a run: the stars, the score, the rewards, and at last a new level.
#include <cmath>

#include "core/sound_effect.h"
#include "engine/tween/tween.h"
#include "services/ad_manager.h"
#include "state/level_helper.h"
#include "ui/home/song_list.h"
#include "ui/home/ui_user_director.h"
#include "ui/rewards/confetti.h"
#include "ui/rewards/ui_gem_director.h"
#include "ui/run/panel_level_up.h"
#include "ui/run/popup_result.h"

namespace {

constexpr TweenId PRESENTATION = "popup_result";

int shareOf(int total, float share) {
    return int(double(total) * share);
}

void pulse(Node& node) {
    tween::scale(node, 1.25f, 0.18f).loops(2, Loop::Yoyo);
}

}  // namespace

Routine PopupResult::present() {
    co_await seconds(0.5f);
    for (int star = 0; star < run_.stars; ++star) {
        style::popIn(activeStars[size_t(star)]->setActive(true));
        playSound("star_" + std::to_string(star + 1));
        co_await seconds(0.25f);
    }
    co_await seconds(0.2f);
    countScore();
}

void PopupResult::countScore() {
    if (run_.score > 0) playSound("count_up");
    const auto show = [this](float share) { textScoreValue->setText(style::number(shareOf(run_.score, share))); };
    tween::value(*textScoreValue, 0, 1, 0.4f, show).ease(Ease::Linear).id(PRESENTATION).onComplete([this] {
        celebrate();
        countRewards(true);
    });
}

void PopupResult::celebrate() {
    const bool isRecord = textNewRecord->isActiveSelf();
    pulse(*textScoreValue);
    if (isRecord) {
        pulse(*textNewRecord);
        playSound("new_record");
    }
    if (run_.stars == 3 || (isRecord && run_.stars > 0))
        burstConfetti(node(), Box::of(*activeStars[1]).canvasRect().centre());
}

// The bar moves at one level a second, and the numbers end with it.
void PopupResult::countRewards(bool withLabels) {
    const float level = LevelHelper::level();
    const auto show = [this, withLabels, level](float share) {
        if (withLabels) showEarned(share);
        uiUserDirector->fillLevel(std::lerp(levelBeforeRewarded_, level, share));
        if (run_.gems > 0) uiGemDirector->setTextGems(gemBeforeRewarded_ + shareOf(run_.gems, share));
    };
    tween::value(*this, 0, 1, level - levelBeforeRewarded_, show)
        .delay(0.2f)
        .ease(Ease::Linear)
        .id(PRESENTATION)
        .onComplete([this] {
            uiGemDirector->updateImediately = true;
            UiGemDirector::updateAllInstance();
            checkLevelUp();
        });
}

void PopupResult::showEarned(float share) {
    textXp->setText("+" + style::number(shareOf(rewardedXps_, share)));
    if (const int gems = shareOf(run_.gems, share); gems > 0) textGemReward->setText("+" + style::number(gems));
}

// However the dialog is closed, the bar must catch up.
Routine PopupResult::presentDoubledRewards(Ref<Popup> dialog) {
    playSound("reward");
    while (dialog && !dialog->isClosing()) co_await nextFrame();
    co_await seconds(0.3f);
    countRewards(false);
}

void PopupResult::checkLevelUp() {
    uiUserDirector->updateNobilityBg();
    if (int(levelCelebrated_) >= int(LevelHelper::level())) return;
    tween::after(*this, 0.5f, [this] { showLevelUp(); }).id(PRESENTATION);
}

void PopupResult::showLevelUp() {
    AdManager::hideBanner();
    const float before = std::exchange(levelCelebrated_, LevelHelper::level());
    instantiate(buildPanelLevelUp, node()).setLevelBeforeRewarded(before);
    listSongs->showCategory(int(run_.song->difficulty));  // doubled rewards may have opened more rows
}

void PopupResult::stopPresenting() {
    actionCoroutine_.stop();
    tween::kill(PRESENTATION);
}

// Shows at once what has been booked so far. A new level that was still to be shown waits for the next check.
void PopupResult::skipPresentation() {
    stopPresenting();
    for (int star = 0; star < run_.stars; ++star) activeStars[size_t(star)]->setActive(true);
    textScoreValue->setText(style::number(run_.score));
    showEarned(1);
    uiUserDirector->fillLevel(LevelHelper::level());
    UiGemDirector::updateAllInstance();
}
