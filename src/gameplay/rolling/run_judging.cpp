// Moves the runner, judges touches, and follows the character from platform to platform.
#include "core/game_setting.h"
#include "engine/physics/physics.h"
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
    if (isModePlanetRush) {
        if (runnerPosition_.z > track_.current()->endZ) passRushSegment();
    } else if (player->playerStatus == PlayerStatus::Moving && !checkGrounded()) {
        doGameOver();
    }
    if (tutorialAutoplay) stepAutoplay();
}

void GameControllerGeneral::placeRunner(glm::dvec3 position) {
    runnerPosition_ = position;
    runner->setPosition(position);
}

void GameControllerGeneral::moveRunner() {
    const float correctionTime = std::min(turnCorrectionTime_, frame::delta());
    turnCorrectionTime_ -= correctionTime;
    placeRunner(runnerPosition_ + glm::dvec3(runnerDirection_ * runnerSpeed_ * frame::delta()) +
                glm::dvec3(turnCorrection_ * correctionTime));
    runnerMoment_ = frame::moment();
    runnerMovedInFrame_ = frame::count();
    songClock_.advance(frame::delta());
    if (isModeZigZag) player->setCamFollowPlayer();
}

bool GameControllerGeneral::checkGrounded() const {
    return physics::raycastDown(player->groupRolling->position(), 1, VirtualPlatform::TAG).has_value();
}

void GameControllerGeneral::OnEvent(TouchScreenSideEvent touch) {
    if (lockJump_ || tutorialAutoplay) return;
    // The frame's tweens take their first step as from the frame before, where the runner still stands.
    const bool wasRolling = isRunnerRolling() && !tutorialPauseGame_;
    const float begunAgo = wasRolling ? float(frame::moment() - frame::STEP - touch.moment) : 0;
    if (tutorialPauseGame_) resumeGame();
    doPlayerJump(touch.side, touch.moment, begunAgo);
}

// In the air, the jump waits for the landing.
void GameControllerGeneral::doPlayerJump(int side, double moment, float begunAgo) {
    if (!isPlaying()) return;
    if (player->isJumping()) {
        nextTouch_ = side;
        return;
    }
    if (PerfectPoint* next = markerOf(track_.next())) next->showFx();

    const BeatActionAccuracy accuracy = judgeJump(moment);
    if (isModePlanetRush) {
        doPlayerJumpRush(accuracy, begunAgo);
    } else if (isModeZigZag) {
        doPlayerJumpZigZag(accuracy, begunAgo);
    } else {
        doPlayerJumpFloating(side, accuracy, begunAgo);
    }
    BeatActionEvent::Trigger(accuracy, moment);
    if (!isModePlanetRush) updateScore();
    if (launchingTutorial) lockJump_ = true;  // until the tutorial's next step
}

BeatActionAccuracy GameControllerGeneral::judgeJump(double moment) {
    const BeatActionAccuracy accuracy = determineBeatActionAccuracy(moment);
    perfectCombo = accuracy == BeatActionAccuracy::Perfect ? perfectCombo + 1 : 0;
    PerfectPoint* marker = markerOf(track_.current());
    if (marker && accuracy != BeatActionAccuracy::Miss) marker->doPerfectAnim();
    if (GameSetting::perfectCounter()) ingameCanvas->showAccuracyFx(accuracy, perfectCombo);
    return accuracy;
}

BeatActionAccuracy GameControllerGeneral::determineBeatActionAccuracy(double moment) const {
    const std::optional<Vec3>& point = track_.current()->perfectPoint;
    if (!point) return BeatActionAccuracy::Miss;
    const Vec3 offset = glm::abs(runnerPositionAt(moment) - *point);
    return judgeOffset(isModeZigZag ? std::max(offset.x, offset.z) : offset.z, metrics_.perfectPointRadius);
}

// A touch comes between frames, and the runner moves on straight at its speed from one to the next. While it stands
// (a pause, a tutorial step), it is where it was.
Vec3 GameControllerGeneral::runnerPositionAt(double moment) const {
    constexpr double FARTHEST = 4 * double(frame::STEP);  // as far back as input dates a touch
    const double since = isRunnerRolling() ? std::clamp(moment - runnerMoment_, -FARTHEST, FARTHEST) : 0;
    return runner->position() + runnerDirection_ * (runnerSpeed_ * float(since) * frame::timeScale());
}

bool GameControllerGeneral::isRunnerRolling() const {
    return runnerMovedInFrame_ >= frame::count() - 1;
}

void GameControllerGeneral::doPlayerJumpFloating(int side, BeatActionAccuracy accuracy, float begunAgo) {
    const bool playerChoosesSide = mode() == GameMode::LeftOrRight || mode() == GameMode::Heroic;
    const LaidPlatform* next = track_.next();
    const int direction = next && !playerChoosesSide ? next->data.direction : side;
    player->doJump(track_.current()->data.lane + direction, direction, accuracy, begunAgo);
}

void GameControllerGeneral::doPlayerJumpRush(BeatActionAccuracy accuracy, float begunAgo) {
    constexpr int OTHER_SIDE = 0;
    player->doJumpRush(OTHER_SIDE, accuracy, begunAgo);
}

void GameControllerGeneral::doPlayerJumpZigZag(BeatActionAccuracy accuracy, float begunAgo) {
    const LaidPlatform& current = *track_.current();
    const PlatformData& data = current.data;
    player->doJumpZigZag(data.nextLane, data.nextLane - data.lane, accuracy, begunAgo);
    const Vec3 heading = getZigZagDirectionFromLane(data.nextLane);
    keepToPath(*current.perfectPoint, heading);
    runnerDirection_ = heading;
    checkToRotateCameraZigZag();
}

// A turn taken early cuts the corner and one taken late overshoots it, which would part the runner from the music for
// the rest of the lap. In the course of the jump the runner is drawn over to where its time puts it on the new leg.
void GameControllerGeneral::keepToPath(Vec3 corner, Vec3 heading) {
    const Vec3 runner(runnerPosition_);
    const Vec3 onPath = corner + heading * glm::dot(runner - corner, runnerDirection_);
    turnCorrectionTime_ = player->jumpingTime;
    turnCorrection_ = (onPath - runner) / turnCorrectionTime_;
}

void GameControllerGeneral::onPlayerJumpDone() {
    if (isModePlanetRush) return replayBufferedTouch();
    if (!checkGrounded() || !moveOntoNextPlatform()) return doGameOver();
    if (!isModeZigZag) doSinkPlatform();
    replayBufferedTouch();
    track_.current()->platform->showLandingFx();
    if (launchingTutorial) stepTutorial();
}

void GameControllerGeneral::passRushSegment() {
    if (!moveOntoNextPlatform()) return doGameOver();
    updateScore();
    if (launchingTutorial) stepTutorial();
}

// False when the runner has outrun the track.
bool GameControllerGeneral::moveOntoNextPlatform() {
    if (!track_.moveOn()) return false;
    platformRollingOn = track_.current()->data.noteIndex;
    if (platformRollingOn == 0) {  // the lap is complete
        songClock_.fadeOutAndStop();
        lockJumpWithDuration(2);
    }
    doShowProgressDust(platformRollingOn);
    return true;
}

void GameControllerGeneral::doShowProgressDust(int noteIndex) {
    ingameCanvas->createProgressDust(noteIndex == 0 ? 1 : shareOfSong(noteIndex));
}

void GameControllerGeneral::replayBufferedTouch() {
    const int side = std::exchange(nextTouch_, TouchReceiver::NO_TOUCH);
    if (side != TouchReceiver::NO_TOUCH) doPlayerJump(side, frame::moment());  // at the landing
}

void GameControllerGeneral::updateScore() {
    if (!tutorialAutoplay) score += std::max(1, perfectCombo);
    ingameCanvas->setTextScore(score);
}

void GameControllerGeneral::doSinkPlatform() {
    Node& platform = track_.current()->platform->node();
    tween::jumpLocal(platform, platform.localPosition(), platformSinkPower, 1, 0.9f * player->jumpingTime);
}

// The camera turns now and then, where the next notes leave time to take it in.
void GameControllerGeneral::checkToRotateCameraZigZag() {
    if (frame::time() <= timeToRotateCameraZigZag_) return;
    if (platformRollingOn < 1 || platformRollingOn >= noteCount() - 3) return;
    const float span = secondsBetween(platformRollingOn, platformRollingOn + 3);
    if (span <= 1.8f) return;
    postponeCameraTurn();
    player->rotateCameraZigZag(std::min(3.0f, 0.9f * span) / RollingPlayer::INIT_JUMPING_TIME);
}

void GameControllerGeneral::postponeCameraTurn() {
    timeToRotateCameraZigZag_ = frame::time() + rng::range(12, 30);
}

void GameControllerGeneral::lockJumpWithDuration(float duration) {
    lockJump_ = true;
    lockJumpRelease_.kill();
    lockJumpRelease_ = callLater(duration, [this] { releaseLockJump(); });
}

void GameControllerGeneral::releaseLockJump() {
    lockJump_ = false;
}
