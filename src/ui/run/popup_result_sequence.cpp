// How the result screen presents a run: the stars, the score, the rewards, and at last a new level. It goes from step
// to step in `goTo`; each step ends by going to the next.
#include <cmath>

#include "core/sound_effect.h"
#include "engine/tween/tween.h"
#include "gameplay/run/run_booking.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "ui/home/song_list.h"
#include "ui/popups/confetti.h"
#include "ui/popups/dialogs.h"
#include "ui/profile/ui_user_director.h"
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

void PopupResult::goTo(Step step) {
    if (isLeaving()) return;
    step_ = step;
    switch (step) {
        case Step::Stars: actionCoroutine_ = startRoutine(showStars()); break;
        case Step::Score: countScore(); break;
        case Step::Rewards: countRewards(); break;
        case Step::Counted: showCounted(); break;
        case Step::Doubled:
            showEverything();
            presentGrant();
            grantRewardAgain(booked_);
            showMessage(
                tr("received_double_rewards", {{"NUM_XP", style::number(booked_.xp)}, {"NUM_GEM", booked_.gems}}),
                tr("thank_for_watching"))
                .setOnClosed([popup = Ref(*this)] {
                    if (popup && !popup->isLeaving())
                        popup->actionCoroutine_ = popup->startRoutine(popup->countDoubledRewards());
                });
            playSound("reward");
            break;
        case Step::Leaving:
            actionCoroutine_.stop();
            tween::kill(PRESENTATION);
            break;
    }
}

// The count starts from where the player stood before the grant: before the run's booking, which came as the run
// ended, or before the ad's, which comes next. The badge and the gem label are held there for the count to move them.
void PopupResult::presentGrant() {
    if (grants_++ == 0) {
        levelCelebrated_ = levelBeforeRewarded_ = booked_.levelBefore;
        gemBeforeRewarded_ = booked_.gemsBefore;
        uiUserDirector->fillLevel(levelBeforeRewarded_);
        uiUserDirector->updateNobilityBg(levelBeforeRewarded_);
    } else {
        levelBeforeRewarded_ = LevelHelper::level();
        gemBeforeRewarded_ = GemHelper::gems();
    }
    uiGemDirector->updateImediately = false;
    uiGemDirector->setTextGems(gemBeforeRewarded_);
}

Routine PopupResult::showStars() {
    co_await seconds(0.5f);
    for (int star = 0; star < summary_.stars; ++star) {
        style::popIn(activeStars[size_t(star)]->setActive(true));
        playSound("star_" + std::to_string(star + 1));
        co_await seconds(0.25f);
    }
    co_await seconds(0.2f);
    goTo(Step::Score);
}

void PopupResult::countScore() {
    if (summary_.score > 0) playSound("count_up");
    const auto show = [this](float share) { textScoreValue->setText(style::number(shareOf(summary_.score, share))); };
    tween::value(*textScoreValue, 0, 1, 0.4f, show).ease(Ease::Linear).id(PRESENTATION).onComplete([this] {
        celebrate();
        goTo(Step::Rewards);
    });
}

void PopupResult::celebrate() {
    const bool isRecord = textNewRecord->isActiveSelf();
    pulse(*textScoreValue);
    if (isRecord) {
        pulse(*textNewRecord);
        playSound("new_record");
    }
    if (summary_.stars == 3 || (isRecord && summary_.stars > 0))
        burstConfetti(node(), Box::of(*activeStars[1]).canvasRect().centre());
}

// The bar moves at one level a second, and the numbers end with it.
void PopupResult::countRewards() {
    const float level = LevelHelper::level();
    const auto show = [this, withLabels = grants_ == 1, level](float share) {
        if (withLabels) showEarned(share);
        uiUserDirector->fillLevel(std::lerp(levelBeforeRewarded_, level, share));
        if (booked_.gems > 0) uiGemDirector->setTextGems(gemBeforeRewarded_ + shareOf(booked_.gems, share));
    };
    tween::value(*this, 0, 1, level - levelBeforeRewarded_, show)
        .delay(0.2f)
        .ease(Ease::Linear)
        .id(PRESENTATION)
        .onComplete([this] { goTo(Step::Counted); });
}

void PopupResult::showEarned(float share) {
    textXp->setText("+" + style::number(shareOf(booked_.xp, share)));
    if (const int gems = shareOf(booked_.gems, share); gems > 0) textGemReward->setText("+" + style::number(gems));
}

void PopupResult::showCounted() {
    uiGemDirector->updateImediately = true;
    UiGemDirector::updateAllInstance();
    uiUserDirector->updateNobilityBg();
    if (int(levelCelebrated_) >= int(LevelHelper::level())) return;
    tween::after(*this, 0.5f, [this] { showLevelUp(); }).id(PRESENTATION);
}

void PopupResult::showLevelUp() {
    AdManager::hideBanner();
    const float before = std::exchange(levelCelebrated_, LevelHelper::level());
    instantiate(buildPanelLevelUp, node()).setLevelBeforeRewarded(before);
    listSongs->showCategory(int(summary_.song->difficulty));  // doubled rewards may have opened more rows
}

// Shows at once what has been booked so far. A new level that was still to be shown waits for the next count.
void PopupResult::showEverything() {
    actionCoroutine_.stop();
    tween::kill(PRESENTATION);
    for (int star = 0; star < summary_.stars; ++star) activeStars[size_t(star)]->setActive(true);
    textScoreValue->setText(style::number(summary_.score));
    showEarned(1);
    uiUserDirector->fillLevel(LevelHelper::level());
    UiGemDirector::updateAllInstance();
}

// However the dialog was closed, the bar must catch up.
Routine PopupResult::countDoubledRewards() {
    co_await seconds(0.3f);
    goTo(Step::Rewards);
}
