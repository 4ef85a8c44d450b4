// Moves the runner, judges touches, and follows the character from platform to platform.
#include <array>

#include "core/game_setting.h"
#include "engine/io/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/character/touch_receiver.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/virtual_platform.h"

namespace {

/// Null for a platform that is not laid or has no perfect point.
PerfectPoint* markerOf(const LaidPlatform* laid) {
    return laid && laid->perfectPoint ? laid->platform->perfectPoint : nullptr;
}

}  // namespace

void GameControllerGeneral::update() {
    if (!isPlaying() || frame::delta() == 0) return;
    moveRunner();
    switch (kind_->footing()) {
        case RollingMode::Footing::Holds: break;
        case RollingMode::Footing::Lost: doGameOver(); break;
        case RollingMode::Footing::PassedSegment: passRushSegment(); break;
    }
    if (playsItself_) stepAutoplay();
}

void GameControllerGeneral::moveRunner() {
    // Runner and song clock advance by the same delta, which keeps the two in step; the kind
    // follows last, once the runner has its new place.
    runnerMotion_.roll(frame::delta());
    songClock_.advance(frame::delta());
    kind_->followRunner();
}

void GameControllerGeneral::OnEvent(TouchScreenSideEvent touch) {
    if (touches_.isJumpLocked() || playsItself_) return;
    // The frame's tweens take their first step as from the frame before, where the runner still stands.
    const bool wasRolling = runnerMotion_.isRolling() && !tutorialSteps_.isWaitingForTouch();
    // With a `STEP` of 0.02, a touch at 9.99 handled at 10.00 gives -0.01; the tweens' first step
    // of 0.02 then brings the jump to 0.01, the time since the touch.
    const float begunAgo = wasRolling ? float(frame::moment() - frame::STEP - touch.moment) : 0;
    // `doPlayerJump` drops a touch while the run is not playing, so the resume comes first.
    if (tutorialSteps_.isWaitingForTouch()) resumeGame();
    doPlayerJump(touch.side, touch.moment, begunAgo);
}

// In the air, the jump waits for the landing.
void GameControllerGeneral::doPlayerJump(int side, double moment, float begunAgo) {
    if (!isPlaying()) return;
    if (player->isJumping()) {
        // Only the side is kept: the replay is judged at the moment of landing, not at that of the
        // touch.
        touches_.keep(side);
        return;
    }
    if (PerfectPoint* next = markerOf(track_.next())) next->showFx();

    const BeatActionAccuracy accuracy = judgeJump(moment);
    kind_->jump(side, accuracy, begunAgo);
    BeatActionEvent::Trigger(accuracy, moment);
    if (kind_->scoresJumps()) updateScore();
    if (launchingTutorial()) touches_.lockJump();  // until the tutorial's next step
}

BeatActionAccuracy GameControllerGeneral::judgeJump(double moment) {
    const BeatActionAccuracy accuracy = determineBeatActionAccuracy(moment);
    // Great breaks the row just as Miss does: Perfect, Perfect, Great counts 1, 2, 0.
    perfectCombo_ = accuracy == BeatActionAccuracy::Perfect ? perfectCombo_ + 1 : 0;
    PerfectPoint* marker = markerOf(track_.current());
    if (marker && accuracy != BeatActionAccuracy::Miss) marker->doPerfectAnim();
    if (GameSetting::perfectCounter()) ingameCanvas->showAccuracyFx(accuracy, perfectCombo_);
    return accuracy;
}

BeatActionAccuracy GameControllerGeneral::determineBeatActionAccuracy(double moment) const {
    const std::optional<Vec3>& point = track_.current()->perfectPoint;
    if (!point) return BeatActionAccuracy::Miss;
    // A touch comes between frames: it is judged where the runner was at its moment.
    const Vec3 from = runnerMotion_.positionAt(moment) - *point;
    // The offset loses its sign here, so 0.1 early and 0.1 late are judged alike.
    const BeatActionAccuracy accuracy = judgeOffset(kind_->judgedOffset(glm::abs(from)), metrics_.perfectPointRadius);
    // Positive is late: 0.2 beyond the point at speed 10 logs +20 ms. The lower bound on the speed
    // keeps a standing runner from causing a division by zero.
    Log::debug("touch judged at {:.6f} on the clock: {:+.2f} ms from the beat, {}", moment,
               1e3 * glm::dot(from, runnerMotion_.direction()) / std::max(runnerMotion_.speed(), 1e-6f),
               std::array{"Miss", "Great", "Perfect"}[int(accuracy)]);
    return accuracy;
}

void GameControllerGeneral::onPlayerJumpDone() {
    if (!kind_->landsOnNextPlatform()) return replayBufferedTouch();
    // The ground is tested first: after a fall the track does not move on, and its note remains
    // that of the platform jumped from.
    if (!isGrounded(*player) || !moveOntoNextPlatform()) return doGameOver();
    kind_->afterLanding(*track_.current()->platform, platformSinkPower);
    replayBufferedTouch();
    track_.current()->platform->showLandingFx();
    if (launchingTutorial()) stepTutorial();
}

void GameControllerGeneral::passRushSegment() {
    if (!moveOntoNextPlatform()) return doGameOver();
    updateScore();
    if (launchingTutorial()) stepTutorial();
}

// False when the runner has outrun the track.
bool GameControllerGeneral::moveOntoNextPlatform() {
    if (!track_.moveOn()) return false;
    // A run's first platform is current as soon as it is appended, so coming to note 0 by moving
    // on means the wrap.
    if (track_.note() == 0) {  // the lap is complete
        songClock_.fadeOutAndStop();
        lockJumpWithDuration(2);
    }
    doShowProgressDust(track_.note());
    return true;
}

void GameControllerGeneral::doShowProgressDust(int noteIndex) {
    // Note 0 is met here as the wrap, at the song's end, so it counts as the full share and not as
    // its own place in the song.
    ingameCanvas->createProgressDust(noteIndex == 0 ? 1 : notes_.shareOfSong(noteIndex));
}

void GameControllerGeneral::replayBufferedTouch() {
    const int side = touches_.takeKept();
    if (side != TouchReceiver::NO_TOUCH) doPlayerJump(side, frame::moment());  // at the landing
}

void GameControllerGeneral::updateScore() {
    // A combo of 3 adds 3, a jump that broke the row still adds 1, and a run that plays itself
    // adds 0.
    addScore(playsItself_ ? 0 : std::max(1, perfectCombo_));
}

void GameControllerGeneral::lockJumpWithDuration(float duration) {
    // The outer lambda holds `duration` by reference, so it must be called before this method
    // returns.
    touches_.lockJumpUntil([&](std::function<void()> release) { return callLater(duration, std::move(release)); });
}
