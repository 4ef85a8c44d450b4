/*
 * Animates a pad and its hit effects, on orders from the spawner and the ball. Calls such as
 * `FlyEffect`, `Moving` and `Hit` only set timers and flags; `update` then plays them out frame by
 * frame. Flying works on z, swinging on x and sinking on y, so they can overlap without disturbing
 * one another. `Make` has to come first, since the other methods use the parts and the spawner
 * that it stores.
 */
#include "gameplay/hop/platform_hop.h"

#include "core/game_setting.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/follow.h"
#include "gameplay/hop/spawner.h"

namespace {

constexpr int FIRST_ORDER = 100;
constexpr int LAST_ORDER = 50;
constexpr int CLONE_ORDER = 48;
constexpr float SWING_DISTANCE = GameSetting::DISTANCE_MINMAX4.max;  // to either side of the middle
// Shared by all platforms, since each call of `SetOrdering` continues from the one before.
int currentOrder = FIRST_ORDER;

const Curve& defaultCurve() {
    static const Curve curve = Curve::easeInOut();
    return curve;
}

template <class T>
T* partNamed(const Node& parent, std::string_view name) {
    const Node* node = parent.find(name);
    return node ? node->get<T>() : nullptr;
}

}  // namespace

void HopPerfectMarker::update() {
    share_ = std::min(share_ + frame::delta() / 0.35f, 1.0f);
    // A parabola that is 0 at both ends and 1 halfway, after 0.175 s. The resting share of 1
    // therefore leaves the halo invisible.
    halo->setAlpha(4 * share_ * (1 - share_));
    halo->node().setScale(std::lerp(0.5f, 1.0f, share_));
}

void HitShadowAnim::ActiveAnim() {
    share_ = 0;
    node().setActive(true);
}

void HitShadowAnim::update() {
    share_ = std::min(share_ + frame::delta() / 0.3f, 1.0f);
    // Switches itself off when the spread is done, which is why `ActiveAnim` has to switch the
    // node on again.
    node().setScale(glm::mix(Vec3(1, 1.1f, 1), Vec3(2, 2.2f, 1), share_)).setActive(share_ < 1);
    sprite->setAlpha(1 - share_);
}

void PlatformHop::makePad(Spawner& spawner) {
    spawner_ = &spawner;
    container = node().find("Container");
    sq = container->find("Square");
    anim = partNamed<HopPerfectMarker>(*sq, "Perfect");
    // The name is the number of platforms already in the ring: "0" for the first. This does not
    // add the platform to the ring, so the caller has to do so before making the next, or two
    // would share a name.
    node().setName(std::to_string(spawner_->blockList.size()));
}

void PlatformHop::Make(Spawner& spawner) {
    makePad(spawner);
    sr_ = {partNamed<SpriteRenderer>(*sq, "TOP1"), partNamed<SpriteRenderer>(*sq, "TOP2")};
    topFire_ = partNamed<SpriteRenderer>(*sq, "TOP-FIRE");
    hitShadow_ = partNamed<HitShadowAnim>(*sq, "HitShadow");
    ps_ = partNamed<ParticleSystem>(*sq, "PS");
}

// Drops a flight or a sinking that was cut short, so that it does not play on when the platform is
// used again.
void PlatformHop::onDisable() {
    sinkTime_ = 0;
    flyTime_ = 0;
}

void PlatformHop::enablePerfectPoint() const {
    sq->setScale(spawner_->blockScaleCurrent);
    anim->node().setActive(true);
}

void PlatformHop::FlyEffect() {
    if (!spawner_->run->isPlaying()) return;
    flyTime_ = 1;
    // The present position becomes the goal of the flight, so the platform has to be in its final
    // place before the call. The flight takes about 0.2 s.
    flyEndPosition_ = node().position();
    node().translate({0, 0, 50});
}

void PlatformHop::Moving(bool moving, bool forward) {
    isMoving = moving;
    forward_ = forward;
    // A faster ball gets a quicker swing.
    movingTime_ = GameSetting::TILE_MOVING_TIME / spawner_->ball->speedFactor;
    currentTime_ = rng::unit();
    if (isMoving) node().setLocalX(curve_moving(currentTime_) * SWING_DISTANCE);
}

float PlatformHop::swing() {
    if (currentTime_ > 1) forward_ = false;
    if (currentTime_ < 0) forward_ = true;
    currentTime_ += (forward_ ? 1.0f : -1.0f) * frame::delta() / movingTime_;
    // The way back uses the curve turned half round, so that the pad leaves either end with the
    // same motion. Both ways meet at the ends: with a curve from -1 to 1, phase 1 gives 1 and
    // phase 0 gives -1 in either direction.
    return SWING_DISTANCE * (forward_ ? curve_moving(currentTime_) : -curve_moving(1 - currentTime_));
}

void PlatformHop::update() {
    // Everything here stands still while time is stopped or slowed.
    if (frame::timeScale() != 1) return;
    Vec3 position = node().position();
    const float zBefore = position.z;
    if (flyTime_ > 0) {
        flyTime_ -= 5 * frame::delta();
        position.z = flyEndPosition_.z + 40 * defaultCurve()(flyTime_);
    }
    if (isMoving) position.x = swing();
    if (sinkTime_ > 0) {
        sinkTime_ -= 7 * frame::delta();
        position.y = curve(sinkTime_) * GameSetting::TILE_SAG;
    }
    applyDepthLook(zBefore, position.z);
    node().setPosition(position);
}

// Far platforms are drawn longer and farther, so that the perspective does not flatten them into lines.
void PlatformHop::applyDepthLook(float zBefore, float z) {
    const float cameraZ = spawner_->followCamera->node().position().z;
    // 0 up to 10 units ahead of the camera and 1 from 55 on. At 32.5 it is 0.5: the platform is
    // drawn 1.5 times as long and its container 2.5 units farther.
    const auto farness = [cameraZ](float depth) { return clamp01((depth - 10 - cameraZ) / 45); };
    node().setScale({1, 1, 1 + farness(zBefore)});
    container->setLocalZ(5 * farness(z));
}

void PlatformHop::SetOrdering(bool isClone) {
    // Steps of two leave room for the incoming top just above its base. The orders run 98, 96 and
    // so on down to 50, then start again at 100. A clone takes 48 and 49, but still uses up a
    // step.
    currentOrder -= 2;
    if (currentOrder < LAST_ORDER) currentOrder = FIRST_ORDER;
    sr_[0]->sortingOrder = isClone ? CLONE_ORDER : currentOrder;
    sr_[1]->sortingOrder = sr_[0]->sortingOrder + 1;
}

void PlatformHop::SetSkin(const HopPlatformSurface& skin, bool isIncoming) {
    if (isIncoming) {
        sr_[1]->setPicture(skin.fill);
        sr_[1]->node().setActive(true);
    } else if (!sr_[1]->node().isActiveSelf()) {
        sr_[0]->setPicture(skin.fill);
    }
}

void PlatformHop::SetEffectTexture(const HopPlatformSurface& skin) {
    hitShadow_->sprite->setPicture(skin.shadow);
    // The shadow is set for each platform, but the first call after the flag was cleared gives the
    // stroke to the whole ring, and later calls stop here. A new stroke shows only if the flag is
    // cleared first.
    if (std::exchange(updatedTextures, true)) return;
    for (PlatformHop* block : spawner_->blockList) block->ps_->settings.picture = skin.stroke;
}

void PlatformHop::SwitchColor(float share) {
    sr_[0]->setAlpha(1 - share);
    sr_[1]->setAlpha(share);
}

void PlatformHop::Reset() {
    // The picture is copied before the incoming top is hidden, so after a finished fade the change
    // cannot be seen.
    sr_[0]->setPicture(sr_[1]->picture());
    sr_[0]->setAlpha(1);
    sr_[1]->node().setActive(false);
}

// The part of a hit that every kind of pad shares. It must not touch the tops, shadow or
// particles, which `Theme3PlatformHop` leaves null.
void PlatformHop::hitPad(int perfectCount) {
    spawner_->checkToSpeedUp();
    spawner_->ball->showBurst();
    if (spawner_->ball->endlessMode() == 0) SinkEffect();
    if (perfectCount > 0) spawner_->CenterPerfectEffect();
}

void PlatformHop::Hit(int perfectCount) {
    hitPad(perfectCount);
    const bool isFirstLap = spawner_->ball->endlessMode() == 0;
    if (topFire_) {
        topFire_->node().setActive(true);
        topFire_->setColor(fireColor.withAlpha(isFirstLap ? 0.3f : 0.7f));
    }
    // Has to be asked before the particles are restarted below, or they would count as playing and
    // the shadow would not show. A hit while the last stroke still plays leaves the shadow alone.
    if (isFirstLap && !ps_->isPlaying()) hitShadow_->ActiveAnim();
    ps_->node().setActive(false).setActive(true);
    ps_->play();
}

void PlatformHop::hideHitEffects() {
    if (topFire_) topFire_->node().setActive(false);
    hitShadow_->node().setActive(false);
    ps_->node().setActive(false);
}
