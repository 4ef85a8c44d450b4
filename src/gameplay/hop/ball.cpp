/*
 * Moves the hopping ball: physics carries it up and down, while physicsUpdate() advances it along
 * z and ticks the lap clock. Touching a platform's pad starts the next jump, and if that succeeds,
 * land() snaps the ball to the platform, judges it and scores. EnableBall() must place the ball
 * before RunBall() starts the clock and the first jump. Speed, music and flight time share one
 * speed factor, which keeps landings on the beat.
 */
#include "gameplay/hop/ball.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/hop/ball_hop.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/hop_rules.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/hud/ingame_canvas.h"
#include "music/music_playback.h"

namespace {

constexpr float PERIMETER = 2 * glm::pi<float>() * Ball::RADIUS;
constexpr float PERIMETER_CONSTANT = 360 / PERIMETER;  // degrees of roll for a unit of the way
constexpr float SPEED_GAIN_PER_LAP = GameSetting::UP_SPEED_MAX - 1;
constexpr float LANDING_DIP = 0.2f;
constexpr float OUT_OF_SIGHT_Y = -100;

// A pad lies two levels below its platform, and both parents must exist.
Node& platformOf(const Node& pad) {
    return *pad.parent()->parent();
}

}  // namespace

void Ball::onCreate() {
    ballPosition_ = node().position();
    node().setActive(false);
}

void Ball::OnEvent(int code) {
    if (code == GameEvent::TAP_TO_START) startRolling();
    if (code == GameEvent::GAME_ENDED) stopRolling();
}

void Ball::EnableBall(Vec3 pos) {
    // A continued run skips this and keeps its speed, lap and trail.
    if (run->continueCount() == 0) {
        UpdateSpeedFactor(1);
        speedFactorRoot_ = 1;
        spawner->laps.restartEndlessMode();
        ballHop->updateTrailFx(0);
        ballHop->setTrailFxRateOverDistance(0);
    }
    rb->useGravity = false;
    rb->velocity = Vec3(0);
    // Only z comes from the caller; x and y are those the ball was created with.
    ballPosition_.z = pos.z;
    node().setActive(false).setPosition(ballPosition_).setActive(true);
    ballHop->stopTrailFx();
}

void Ball::RunBall() {
    ballHop->playTrailFx();
    perfectCount = 0;
    spawner->laps.startClock(-frame::STEP);  // the touch comes before its frame's step, and a landing after
    rb->useGravity = true;
    Jump();
}

// The clock and the way forward move with the body's own steps, so no pause can part them.
void Ball::physicsUpdate() {
    // flyToTheEnd() destroys the body, hence the check.
    if (rb) rb->setEnabled(run->gameState() != GameState::Pause && node().position().y > OUT_OF_SIGHT_Y);
    if (!run->isPlaying()) return;
    spawner->laps.tick(frame::delta());
    node().translate({0, 0, forwardSpeed() * frame::delta()});
}

bool Ball::Jump() {
    // A ball that is still rising has already jumped, so a second touch in the same landing is not
    // counted.
    if (rb->velocity.y > 0) return false;
    const MusicPlayback& music = MusicPlayback::instance();
    if (endlessMode() == 0 && music.isPlaying()) ballHop->updateTrailFx(music.getPosition() / music.getMusicLength());
    if (speedUpTime_ > 0 || speedFactor > 1) UpdateSpeedFactor(GetSpeedFactor());

    // At factor 1.25 a jump of 0.5 s takes 0.4 s.
    const float jumpTime = spawner->GetCurrentJumpTime(true) / speedFactor;
    // The flight is planned from the time left on the lap clock as well as the nominal time, so
    // that an early or late touch need not shift the landings after it.
    const auto flight = planFlight(spawner->laps.timeLeft(jumpTime), jumpTime, speedFactor);
    if (!flight) {
        // The note is stepped back, the schedule stays as it was, and false keeps onTriggerEnter()
        // from scoring a landing.
        spawner->DecreaseJumpNote();
        return false;
    }
    spawner->laps.schedule(jumpTime);
    physics::setGravity({0, flight->gravity, 0});
    rb->velocity.y = flight->takeOffSpeed;
    return true;
}

void Ball::SetEndlessMode() {
    spawner->PlayMusic(false);
    speedUpTime_ = 0;
    // The next lap gains its speed on top of what this one reached.
    speedFactorRoot_ = speedFactor;
    ballHop->updateTrailFx(1);
}

int Ball::endlessMode() const {
    return spawner->laps.endlessMode();
}

void Ball::UpSpeed() {
    speedUpTime_ = spawner->GetMusicTime();
}

float Ball::GetSpeedFactor() const {
    if (spawner->hasMusicRunOut()) return speedFactorRoot_ + SPEED_GAIN_PER_LAP;
    // Counts from the music time that UpSpeed() noted, never below zero. Noted at 30 s of a 120 s
    // song, the factor at 90 s has gained half of SPEED_GAIN_PER_LAP.
    const float played = std::max(spawner->GetMusicTime() - speedUpTime_, 0.0f);
    return speedFactorRoot_ + SPEED_GAIN_PER_LAP * played / MusicPlayback::instance().getMusicLength();
}

void Ball::UpdateSpeedFactor(float factor) {
    speedFactor = factor;
    MusicPlayback::instance().setMusicSpeed(factor);
}

void Ball::onTriggerEnter(Collider& other) {
    if (!run->isPlaying()) return;
    if (other.hasTag(VirtualPlatform::TAG)) {
        if (Jump()) land(other.node());
    } else if (other.hasTag(CLONE_TAG)) {
        brokenEffect->node().setPosition(node().position()).cutMotion().setActive(true);
        brokenEffect->play();
        platformOf(other.node()).setActive(false);
    }
}

void Ball::land(const Node& pad) {
    // x stays as the player steered it, since the judgement below measures just that.
    node().setPosition({node().position().x, ballPosition_.y - LANDING_DIP, platformOf(pad).position().z});

    const BeatActionAccuracy accuracy = determineBeatActionAccuracy(pad.position());
    perfectCount = nextStreak(perfectCount, accuracy);
    if (GameSetting::perfectCounter()) run->ingameCanvas->showAccuracyFx(accuracy, perfectCount);
    BeatActionEvent::Trigger(accuracy);
    // A streak of 3 scores 3; a broken or negative one still scores 1.
    updateScore(std::max(perfectCount, 1));

    spawner->GetBlockByName(platformOf(pad).name()).Hit(perfectCount);
    if (perfectCount >= GameSetting::TILE_PERFECT_TRIGGER) {
        spawner->ChangeBlockSize(perfectCount);
    } else if (perfectCount == -GameSetting::TILE_BAD_TRIGGER) {
        // The streak of bad landings is passed on and cleared, so the next change needs a full row
        // again. A perfect streak is kept and asks for a change at every further landing.
        spawner->ChangeBlockSize(std::exchange(perfectCount, 0));
    }
    doShowProgressDust();
}

BeatActionAccuracy Ball::determineBeatActionAccuracy(Vec3 perfectPoint) const {
    return judgeLanding(node().position().x - perfectPoint.x);
}

void Ball::updateScore(int amount) const {
    run->addScore(amount);
}

void Ball::doShowProgressDust() const {
    run->ingameCanvas->createProgressDust(float(spawner->currentJumpNote()) / float(run->noteCount()));
}

void Ball::showBurst() const {
    const bool isFirstLap = endlessMode() == 0;
    brustEffect->node().setActive(isFirstLap);
    burnedEffect->node().setActive(!isFirstLap);
    ParticleSystem& burst = isFirstLap ? *brustEffect : *burnedEffect;
    burst.node().setPosition({node().position().x, burst.node().position().y, node().position().z}).cutMotion();
    burst.stop();
    burst.play();
}

void Ball::startRolling() {
    // Stops a routine that may still run, so that two never turn the ball at once.
    stopRolling();
    if (ballHop->canRoll) coroutineRolling_ = startRoutine(roll());
}

void Ball::stopRolling() {
    coroutineRolling_.stop();
}

Routine Ball::roll() {
    while (true) {
        // The angle follows from the position, not from time: one and a half perimeters along, the
        // remainder of half a perimeter gives 180 degrees.
        ballHop->groupRolling->setLocalAngles({std::fmod(node().position().z, PERIMETER) * PERIMETER_CONSTANT, 0, 0});
        co_await nextFrame();
    }
}

void Ball::flyToTheEnd(std::function<void()> onComplete) {
    // Jump() changes gravity for the whole world, so it is put back here.
    physics::setGravity(physics::EARTH_GRAVITY);
    // Without its body the ball is moved by the tweens alone. The longest, 5 s, carries
    // onComplete, so the other two have finished by then.
    rb->destroy();
    tween::moveY(Camera::main()->node(), 4, 3).relative().ease(Ease::OutSine);
    tween::moveY(node(), 10, 3.5f).relative().ease(Ease::OutQuad);
    tween::moveLocalZ(ballHop->node(), 200, 5).relative().ease(Ease::InCubic).onComplete(std::move(onComplete));
}

// A landing may set the ball, and the collector with it, back a little: what leaves by the front is not passed.
void Colletor::onTriggerExit(Collider& other) {
    if (!ball_.run->isPlaying() || !other.hasTag(VirtualPlatform::TAG)) return;
    // Counts a platform as passed only when it leaves by the back, with a smaller z than the
    // collector.
    if (other.node().position().z < node().position().z) ball_.spawner->HitByColector(platformOf(other.node()).name());
}
