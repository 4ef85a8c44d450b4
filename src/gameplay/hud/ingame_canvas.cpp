/*
 * Keeps the HUD in step with the run, from score, laps and progress to accuracy pop-ups, combo
 * titles and the pause button. After onCreate sets the resting state, initUi removes what the
 * settings switch off and shifts pieces to suit the mode, so later methods first ask whether a
 * part is still there. Progress and stars reach the bar directly or through flying dust that
 * updates it on landing. The run may have changed by then, so state is checked again at that
 * point.
 */
#include "gameplay/hud/ingame_canvas.h"

#include <algorithm>

#include "core/device.h"
#include "core/game_setting.h"
#include "core/sound_effect.h"
#include "core/style.h"
#include "core/widgets/button_touch_down.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "gameplay/hud/flying_counter.h"
#include "gameplay/hud/hud_effects.h"
#include "gameplay/hud/hud_style.h"
#include "gameplay/hud/progress_dust.h"
#include "gameplay/rolling/game_controller_general.h"

namespace {

constexpr float PAUSE_ALPHA_IN_PLAY = 0.3f;
constexpr int SPEED_PERCENT_PER_LAP = 20;

bool isRunPlaying() {
    return GameController::instance && GameController::instance->isPlaying();
}

bool isMode(GameMode mode) {
    return GameController::mode() == mode;
}

void lift(const Component* component, float units) {
    // Adds to the present height, so a second call would lift the piece again. One unit is 128
    // canvas units, so 0.4 is 51.2.
    if (component) component->node().setLocalY(component->node().localPosition().y + units * hud::UNIT);
}

}  // namespace

void IngameCanvas::onCreate() {
    Device::initialize();
    instance = this;
    // Lap 1 with no gain is the state in which both texts are transparent.
    setTextSpeed(1, 0);
    missFxCounter->resetFx();
    greatFxCounter->resetFx();
    perfectFxCounter->resetFx();
    titleFx->hide();
    if (screenTapFx) listScreenTapFx.setFirst(*screenTapFx);
}

void IngameCanvas::initUi(float star1Percent, float star2Percent) {
    // Dust needs the bar as its target, so it goes when either setting is off.
    if (groupDust && GameSetting::showProgressBar() && GameSetting::fillProgressFx()) {
        groupDust->node().setLocalY(isMode(GameMode::ZigZag) ? GROUP_DUST_OFFSET_Y_ZIGZAG : GROUP_DUST_OFFSET_Y);
    } else if (groupDust) {
        groupDust->node().destroy();
    }
    if (showsBar()) {
        initProgressBar(star1Percent, star2Percent);
    } else if (progressBarFill) {
        progressBarFill->node().destroy();
    }
    // initUi may be called again, but the lifts add up, so room is made only the first time.
    if (!std::exchange(hasMadeRoom_, true)) makeRoomForMode();
}

void IngameCanvas::initProgressBar(float star1Percent, float star2Percent) {
    onUpdateProgressBarFilling(0);
    if (!progressBarStarGroup) return;
    // A challenge keeps its bar but loses the star marks.
    if (GameController::isChallengeGame()) return progressBarStarGroup->destroy();
    for (TwoStateObject* mark : progressBarStars) mark->setState1();
    progressBarStarGroup->setActive(true);
    // The percentages are shares of the bar's height: 0.4 on a bar 500 high puts the mark at 200.
    progressBarStars[0]->node().setLocalY(star1Percent * progressBarSize());
    progressBarStars[1]->node().setLocalY(star2Percent * progressBarSize());
}

// These modes' cameras show the character and the track higher on the screen.
void IngameCanvas::makeRoomForMode() {
    if (isMode(GameMode::ZigZag)) {
        lift(speedCounter, 0.4f);
        lift(gemCounter, 0.275f);
    }
    if (isMode(GameMode::ZigZag) || isMode(GameMode::PlanetRush)) {
        lift(titleFx, 0.2f);
        lift(missFxCounter, 0.4f);
        // Copied after the lift, so all three judgements appear in the same spot.
        greatFxCounter->node().setLocalPosition(missFxCounter->node().localPosition());
        perfectFxCounter->node().setLocalPosition(missFxCounter->node().localPosition());
    }
}

void IngameCanvas::updateUiOnRestart(int starCount, int score, float percent) {
    setTextScore(score);
    if (!showsBar()) return;
    // With every star held, the marks are hidden and the bar starts over from empty. Past this
    // return, starCount is below the number of marks, which keeps the index further down in range.
    if (starCount >= std::ssize(progressBarStars)) {
        fadeOutStarInProgressBar();
        return updateProgressBar(0);
    }
    fadeInStar();
    for (int i = 0; showsStars() && i < std::ssize(progressBarStars); ++i) {
        i < starCount ? progressBarStars[i]->setState2() : progressBarStars[i]->setState1();
    }
    // A share outside this range counts as unknown. The bar then falls back to the last star
    // earned, so a mark at 200 on a bar 500 high gives 0.4; with no stars it is emptied.
    if (percent > 0 && percent <= 1) {
        fillProgressBar(percent);
    } else if (starCount <= 0) {
        fillProgressBar(0);
    } else if (showsStars()) {
        fillProgressBar(progressBarStars[starCount - 1]->node().localPosition().y / progressBarSize());
    }
}

void IngameCanvas::fadeInTapToStart() {
    tapToStart->fadeIn();
}

// The progress bar. A setting may be switched on in the pause, after its part of the HUD has gone.

bool IngameCanvas::showsBar() const {
    return progressBarFill && GameSetting::showProgressBar();
}

bool IngameCanvas::showsStars() const {
    return showsBar() && progressBarStarGroup;
}

bool IngameCanvas::fliesDust() const {
    return groupDust && GameSetting::fillProgressFx();
}

float IngameCanvas::progressBarSize() const {
    return progressBarFill->box().layout().size.y;
}

void IngameCanvas::createProgressDust(float percent) {
    if (!showsBar()) return;
    // In these two modes the bar moves at once, even when dust is available.
    if (!fliesDust() || isMode(GameMode::PlanetRush) || isMode(GameMode::Hop)) return updateProgressBar(percent);
    // The bar is filled when the dust lands. updateProgressBar asks again whether the run is
    // playing, so dust that arrives after the end changes nothing.
    groupDust->flyDust(effects->placeOf(*progressBarHandle), [this, percent] { updateProgressBar(percent); });
}

void IngameCanvas::updateProgressBar(float percent) {
    if (showsBar() && isRunPlaying()) fillProgressBar(percent);
}

void IngameCanvas::fillProgressBar(float percent) {
    // Ends the fill still under way, so two tweens do not pull at the bar. The new one sets out
    // from the value now shown, without a jump.
    tween::kill(*progressBarFill);
    tween::value(*progressBarFill, progressBarFill->value(), percent, 0.2f,
                 [this](float value) { onUpdateProgressBarFilling(value); });
}

void IngameCanvas::onUpdateProgressBarFilling(float percent) {
    progressBarFill->setValue(percent);
    // The handle follows the value the bar holds, not the argument, so they stay together even if
    // the bar adjusts what it is given.
    progressBarHandle->setLocalY(progressBarFill->value() * progressBarSize());
}

void IngameCanvas::createProgressStar(int checkpointCount) {
    // Turns a count into an index and caps it: with three marks, a count of 5 gives index 2. A
    // count of 0 gives -1, which the next line turns away.
    const int starIndex = std::min<int>(checkpointCount, progressBarStars.size()) - 1;
    if (!showsStars() || starIndex < 0) return;
    if (!fliesDust()) return updateStarCount(starIndex);
    groupDust->flyStar(effects->placeOf(progressBarStars[starIndex]->node()),
                       [this, starIndex] { updateStarCount(starIndex); });
}

// The last star of a song arrives after the run has ended. One from before a restart must light nothing.
void IngameCanvas::updateStarCount(int starIndex) {
    // Index 1 is the second star, so it is still held only while the count is at least 2.
    const bool isStillHeld = GameController::instance && starIndex < GameController::instance->starCount();
    if (!showsStars() || !(isRunPlaying() || isStillHeld)) return;
    // Lights the earlier marks as well, so one whose own dust has not landed yet leaves no gap.
    for (int i = 0; i <= starIndex && i < std::ssize(progressBarStars); ++i) progressBarStars[i]->setState2();
}

void IngameCanvas::fadeOutStarInProgressBar() {
    if (showsStars()) progressBarStarGroup->setActive(false);
}

void IngameCanvas::fadeInStar() {
    if (showsStars()) progressBarStarGroup->setActive(true);
}

// Texts and popups

void IngameCanvas::setTextScore(int score) {
    textScore->setText(style::number(score));
    // Only a rise is punched. The shown score is replaced either way, so after a restart drops it
    // to 0 the next point counts as a rise.
    if (score > std::exchange(shownScore_, score)) hud::punch(textScore->node(), 1.1f);
}

void IngameCanvas::setTextSpeed(int numLap, int speedPercent) {
    const bool isShown = numLap != 1;
    textLap->setText(tr("hud_lap", {{"LAP", numLap}}));
    textLap->setAlpha(isShown ? 1 : 0);
    if (!textSpeed) return;
    tween::kill(*textSpeed);
    textSpeed->setText(tr("hud_speed", {{"PERCENT", speedPercent}}));
    textSpeed->setAlpha(isShown ? 1 : 0);
    // Eight legs of 0.4 seconds, out and back, make four blinks in 3.2 seconds. The even number
    // leaves the text visible at the end.
    if (isShown) tween::fade(textSpeed, 0, 0.4f).ease(Ease::InCubic).loops(8, Loop::Yoyo);
}

void IngameCanvas::OnEvent(UpdateSpeedEvent event) {
    // The gain is counted from the first lap: lap 3 shows 2 times 20, or 40 percent. The text must
    // be set before showSpeedCounter, which copies it.
    setTextSpeed(event.lapNumber, (event.lapNumber - 1) * SPEED_PERCENT_PER_LAP);
    if (event.lapNumber > 1 && GameSetting::perfectCounter()) showSpeedCounter();
}

void IngameCanvas::showSpeedCounter() {
    if (speedCounter && textSpeed) speedCounter->count(textSpeed->text());
}

void IngameCanvas::showAccuracyFx(BeatActionAccuracy accuracy, int perfectCombo) {
    if (accuracy == BeatActionAccuracy::Perfect) {
        perfectFxCounter->setPerfectComboNumber(perfectCombo);
        showPopup(*perfectFxCounter);
        showTitleFxOnCombo(perfectCombo);
    } else {
        showPopup(accuracy == BeatActionAccuracy::Great ? *greatFxCounter : *missFxCounter);
        // Anything short of perfect breaks the streak, so the titles can be earned again from the
        // first.
        nextTitleIndex_ = 0;
    }
}

void IngameCanvas::showPopup(AccuracyFxCounter& popup) {
    // A different pop-up has to make way; the same one is left to show, which makes it pop again.
    if (lastAccuracyFxCounter_ && lastAccuracyFxCounter_ != &popup) lastAccuracyFxCounter_->hide();
    popup.show();
    lastAccuracyFxCounter_ = &popup;
}

void IngameCanvas::showTitleFxOnCombo(int perfectCombo) {
    const auto& titles = titleOnComboMapper.listTitle;
    // Relies on titles sorted by rising combo, and shows at most one per jump. With thresholds of
    // 10 and 20, a combo of 10 shows the first and the next waits for 20. Past the last title
    // nothing more appears.
    if (nextTitleIndex_ >= titles.size() || perfectCombo < titles[nextTitleIndex_].combo) return;
    titleFx->show(titles[nextTitleIndex_++]);
    playSound("combo");
}

void IngameCanvas::showGemCounter(int numGems) {
    gemCounter->count("+" + std::to_string(numGems));
}

void IngameCanvas::OnEvent(TouchScreenPositionEvent event) {
    if (screenTapFx) listScreenTapFx.play(effects->fromCanvas(event.worldPosition));
}

// The pause button

ButtonTouchDown& IngameCanvas::pauseTouch() const {
    // The button's node must carry a ButtonTouchDown, as the result is dereferenced unchecked.
    return *buttonPause->node().get<ButtonTouchDown>();
}

void IngameCanvas::onClickButtonPause() {
    // With any other controller the cast gives null and the press simply pauses. During a tutorial
    // launch it is ignored, and during autoplay it leaves the tutorial instead of pausing.
    if (auto* rolling = dynamic_cast<GameControllerGeneral*>(GameController::instance.get())) {
        if (rolling->launchingTutorial()) return;
        if (GameControllerGeneral::tutorialAutoplay()) return rolling->exitTutorialAutoplay();
    }
    EventManager::TriggerEvent(GameEvent::PAUSE_GAME);
    // A fade still running would go on dimming the button after its alpha is set, so it is ended
    // first.
    tween::kill(*buttonPause);
    buttonPause->setAlpha(1);
}

void IngameCanvas::fadeButtonPause(float alpha, float duration) {
    if (GameControllerGeneral::tutorialAutoplay()) return;
    tween::kill(*buttonPause);
    tween::fade(buttonPause, alpha, duration);
}

void IngameCanvas::OnEvent(int code) {
    switch (code) {
        case GameEvent::TAP_TO_START:
            fadeButtonPause(PAUSE_ALPHA_IN_PLAY, 1);
            if (GameControllerGeneral::tutorialAutoplay() && textAutoplayTutorial) {
                // Unscaled, so the hint appears one second after the tap whatever the game clock
                // does.
                tween::after(*this, 1, [this] { textAutoplayTutorial->fadeIn(); }).unscaled();
            }
            break;
        case GameEvent::CONTINUE_PLAYING:
        case GameEvent::RESTART_GAME:
            // Undoes the lock that GAME_ENDED puts on the button. Its dimming waits for the next
            // TAP_TO_START.
            pauseTouch().interactable = true;
            nextTitleIndex_ = 0;
            break;
        case GameEvent::GAME_ENDED:
            pauseTouch().interactable = false;
            fadeButtonPause(1, 1);
            break;
        case GameEvent::RESUME_GAME: fadeButtonPause(PAUSE_ALPHA_IN_PLAY, 1); break;
    }
}
