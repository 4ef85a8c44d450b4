/*
 * Moves the player's character through a run: it rolls, jumps in the manner of each mode, and ends
 * by falling, exploding or flying off. The work is split over nested nodes: the player's node
 * slides between lanes, the character's node arcs and turns, and the rolling group spins or banks.
 * Game events start, stop and reset it, and `playerStatus` goes from Waiting to Moving, to Jumping
 * and back as jumps land. Tweens do the movement, so each new phase first ends those that would
 * pull the same node elsewhere.
 */
#include "gameplay/character/rolling_player.h"

#include <numbers>

#include "core/game_setting.h"
#include "core/sound_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/character/character.h"
#include "gameplay/character/character_view.h"
#include "gameplay/character/touch_receiver.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/platform_data.h"

namespace {

constexpr TweenId jumpTweenId = 72019;
constexpr TweenId SINK_TWEEN = "sink_anim";
constexpr float COLLIDER_RADIUS = 0.1f;  // well within what is drawn

bool isRush() {
    return GameController::mode() == GameMode::PlanetRush;
}

}  // namespace

RollingPlayer::RollingPlayer() {
    instance = this;
}

void RollingPlayer::onCreate() {
    // Must come first: the jump effects are set up on the character made here.
    initCharacter();
    initJumpingFx();
    setupAntiAlias();
}

void RollingPlayer::initCharacter() {
    planetInfo_ = PlanetHelper::getCurrentPlanetInfo();
    character = &instantiate(buildCharacter, node(), planetInfo_, isRush());
    groupRolling = &character->groupRolling();
    const float radius = isRush() ? Character::RUSH_RADIUS : Character::RADIUS;
    perimeter_ = 2 * std::numbers::pi_v<float> * radius;
    // Raised by the drawn radius, as the character's node is on the ground and the ball's centre
    // above it.
    character->node().add<SphereCollider>(COLLIDER_RADIUS, Vec3(0, radius, 0));
    // Under the player's node, not the character's, so that it follows a change of lane but not
    // the height of a jump.
    if (character->prefabShadow) shadow_ = instantiate(character->prefabShadow, node());
    hideCharacter();
}

void RollingPlayer::initJumpingFx() {
    character->initJumpingFx(GameSetting::jumpingFx() ? &scenes::root().addChild("JumpFxContainer") : nullptr);
}

void RollingPlayer::OnEvent(int code) {
    switch (code) {
        case GameEvent::TAP_TO_START:
            TouchReceiver::setEnable(true);
            startRolling();
            break;
        case GameEvent::CONTINUE_PLAYING:
        case GameEvent::RESTART_GAME:
            hideCharacter();
            node().setLocalPosition(Vec3(0)).cutMotion();  // back on the middle lane at once
            break;
        case GameEvent::PAUSE_GAME: stopRolling(); break;
    }
}

// Undoes what a fall, a flight or a cut jump leaves behind: offsets and angles of each nested
// node, the lowered drawing order and the trail.
void RollingPlayer::spawnCharacter() {
    character->node().setLocalPosition(Vec3(0)).setLocalAngles(Vec3(0));
    character->body().setLocalPosition(Vec3(0));
    groupRolling->setLocalAngles(Vec3(0));
    character->node().setActive(true);
    character->setBeneathTrack(false);
    character->hideTrailFx();
    resetCameraRotation();
    setShadowActive(true);
}

void RollingPlayer::hideCharacter() {
    stopMoving();
    // Covers the spinning as well as a death sequence still under way, which run as routines of
    // this component.
    stopRoutines();
    character->node().setActive(false);
}

void RollingPlayer::setShadowActive(bool isActive) {
    if (shadow_) shadow_->setActive(isActive);
}

void RollingPlayer::startRolling() {
    if (shadow_ && (isRush() || GameController::mode() == GameMode::ZigZag)) shadow_->destroy();
    if (!isJumping()) playerStatus = PlayerStatus::Moving;  // a pause may have caught it in the air
    // The check keeps a second start from running two spins at once.
    if (planetInfo_.canRoll && !spinning_.isRunning()) spinning_ = startRoutine(spin());
}

void RollingPlayer::stopRolling() {
    spinning_.stop();
}

Routine RollingPlayer::spin() {
    for (;;) {
        // The angle follows from the distance covered, not from time, so the ball does not slip at
        // any speed. With radius 0.145 the perimeter is about 0.911, and 0.228 past a full turn
        // gives 90 degrees.
        groupRolling->setLocalAngles({std::fmod(node().position().z, perimeter_) * 360 / perimeter_, 0, 0});
        co_await nextFrame();
    }
}

void RollingPlayer::updateJumpingTime(float additionPercent) {
    // A percentage given as a fraction: 0.25 shortens a jump to 80% of its initial time. It must
    // stay above -1, where the divisor reaches zero.
    jumpingTime = INIT_JUMPING_TIME / (1 + additionPercent);
}

void RollingPlayer::doJump(int lane, int direction, BeatActionAccuracy accuracy, float begunAgo) {
    beginJump(accuracy);
    setShadowActive(false);
    // Completed rather than cut off, so that the character is back at its resting height before
    // the arc starts from there.
    tween::kill(SINK_TWEEN, Complete::Yes);
    tween::kill(character->node());
    // Slide and arc share duration and `begunAgo`, so both finish together; the landing is
    // reported by the arc.
    tween::moveLocalX(node(), float(lane) * LANE_SPACE, jumpingTime).ease(Ease::Linear).begunAgo(begunAgo);
    landAfter(tween::jumpLocal(character->node(), Vec3(0), character->jumpingPower, 1, jumpingTime), begunAgo);
    bank(*groupRolling, {0, 0, -40 * direction});
    bank(character->node(), {0, 25 * direction, 0});
}

void RollingPlayer::doJumpRush(int direction, BeatActionAccuracy accuracy, float begunAgo) {
    beginJump(accuracy);
    // Without a direction the character changes sides: from 1 it goes to -1 and the next time back
    // to 1. Here the character's own node moves sideways, not the player's.
    rushDirection_ = direction == 0 ? -rushDirection_ : direction;
    const float side = float(rushDirection_) * RUSH_LANE_SPACE;
    landAfter(tween::moveLocalX(character->node(), side, jumpingTime).ease(Ease::Linear).id(jumpTweenId), begunAgo);
    bank(*groupRolling, {0, 0, -30 * rushDirection_});
}

void RollingPlayer::doJumpZigZag(int lane, int direction, BeatActionAccuracy accuracy, float begunAgo) {
    beginJump(accuracy);
    // With no turn to make, it leaps twice as high and for 2.6 times as long.
    if (direction == 0) {
        const Tween high =
            tween::jumpLocal(character->node(), Vec3(0), 2 * character->jumpingPower, 1, 2.6f * jumpingTime);
        landAfter(high, begunAgo);
        return;
    }
    tween::kill(character->node());
    // A lane in this mode is a heading: the lane number times a fixed yaw, reached by turning on
    // the spot.
    const Vec3 heading{0, float(lane) * ZIGZAG_LANE_YAW, 0};
    landAfter(tween::rotateLocal(character->node(), heading, jumpingTime).ease(Ease::OutSine), begunAgo);
    bank(*groupRolling, {0, 0, -30 * direction});
}

void RollingPlayer::beginJump(BeatActionAccuracy accuracy) {
    playerStatus = PlayerStatus::Jumping;
    // Ends the last jump's lean, which may still be righting itself. A planet has no such tween.
    if (planetInfo_.isSpaceship) tween::kill(*groupRolling);
    if (accuracy == BeatActionAccuracy::Miss) {
        character->hideTrailFx();
    } else {
        character->showJumpingFx();
        character->showTrailFx();
    }
}

// A spaceship leans into the jump and rights itself again.
void RollingPlayer::bank(Node& part, Vec3 degrees) const {
    // A planet's rolling group is turned by spin() each frame, which would overwrite the lean.
    if (!planetInfo_.isSpaceship) return;
    // Leaning takes 0.5 and righting 0.7 of a jump's time, 1.2 together, so a ship may still be
    // levelling out after it has landed.
    tween::rotateLocal(part, degrees, jumpingTime / 2).ease(Ease::OutBack).id(jumpTweenId).onComplete([this, &part] {
        tween::rotateLocal(part, Vec3(0), 0.7f * jumpingTime).ease(Ease::InSine);
    });
}

void RollingPlayer::landAfter(Tween jump, float begunAgo) {
    jump.begunAgo(begunAgo).onComplete([this] { onJumpDone(); });
}

void RollingPlayer::onJumpDone() {
    setShadowActive(true);
    playerStatus = PlayerStatus::Moving;
    if (DLG_OnPlayerJumpDone) DLG_OnPlayerJumpDone();
}

void RollingPlayer::doSinkAnim(float power) {
    Node& sinking = character->node();
    // Ends where it began, a little sooner than a jump would; its id lets doJump finish it early.
    tween::jumpLocal(sinking, sinking.localPosition(), power, 1, 0.9f * jumpingTime).id(SINK_TWEEN);
}

void RollingPlayer::stopMoving() {
    playerStatus = PlayerStatus::Waiting;
    setShadowActive(false);
    // Killed without being completed, so a jump cut short does not report a landing and set the
    // status back to Moving.
    for (const Node* part : {&node(), &character->node(), &character->body(), groupRolling}) tween::kill(*part);
}

void RollingPlayer::die(std::function<void()> onComplete) {
    stopMoving();
    character->setBeneathTrack(true);
    playSound("fall");
    const float time = 1.1f * jumpingTime;
    Node& falling = character->node();
    // Relative to the present height, so it also works from mid-air. With the default jumping
    // power of 0.6 the drop is 1.3.
    tween::moveLocalY(falling, -(1.5f * character->jumpingPower + 0.4f), time).relative().ease(Ease::Linear);
    if (planetInfo_.isSpaceship) tween::rotateLocal(falling, {60, falling.localAngles().y, 0}, time).ease(Ease::Linear);
    // Given the same time as the fall, so that the shake starts when the character has reached the
    // bottom.
    startRoutine(shakeAndExplode(time, std::move(onComplete)));
}

void RollingPlayer::dieExplode(std::function<void()> onComplete) {
    stopMoving();
    playSound("fall");
    // With no delay the character goes up where it is, still in its normal drawing order.
    startRoutine(shakeAndExplode(0, std::move(onComplete)));
}

Routine RollingPlayer::shakeAndExplode(float delay, std::function<void()> onComplete) {
    constexpr float SHAKE_TIME = 0.4f;
    if (delay > 0) co_await seconds(delay);
    stopRolling();
    character->hideTrailFx();
    tween::shake(playerCamera->node(), SHAKE_TIME, 0.05f, 40);
    co_await seconds(SHAKE_TIME);
    // The burst's waits add up to 2.1 s, so `onComplete` comes 2.5 s after the shake begins.
    co_await character->showDieFx(std::move(onComplete));
}

void RollingPlayer::flyToTheEnd(std::function<void()> onComplete) {
    stopMoving();
    stopRolling();
    character->showTrailFx();
    liftCameraForFlight();
    Node& flying = character->node();
    flying.setLocalAngles({-25, 0, 0});
    tween::rotateLocal(flying, {-5, 0, 0}, 1.5f).ease(Ease::OutSine);
    tween::moveLocalY(flying, 6, 3.5f).relative().ease(Ease::OutQuad);
    // The body flies along the axis of the character's node, which pitches from -25 to -5 degrees
    // meanwhile and so bends the path. This is the longest of the three tweens, so its end, after
    // 5 s, is the end of the flight.
    tween::moveLocalZ(character->body(), 50, 5).relative().ease(Ease::InCubic).onComplete(std::move(onComplete));
}
