/*
 * Sends out drifting copies of sprites at a set rate and uses them again. An update emits at most
 * one copy, of a prefab drawn at random, then moves the live ones towards lower z, spins them and
 * ages them. Each prefab has its own idle and live lists, so a returned copy is only taken up
 * again as its own kind. The delay and lifetime worked out from the settings must be there before
 * the first update, which onCreate sees to.
 */
#include "worlds/scenery/galaxy_particle.h"

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"

namespace {

// Shares of the lifetime.
constexpr float FADE_IN_DURATION = 0.1f;
// With the duration below this comes to 0.99, so the fade ends just before the lifetime does.
constexpr float FADE_OUT_START = 0.92f;
constexpr float FADE_OUT_DURATION = 0.07f;

/// Seconds from the end of a copy's life to its return to the pool.
constexpr float RESTING_TIME = 1;

float draw(ConstantRangeType type, float constant, MinMaxRange range) {
    return type == ConstantRangeType::Constant ? constant : rng::range(range.min, range.max);
}

// Nothing for a band that is neither the whole axis nor just its two ends.
std::optional<float> drawOnAxis(float radius, float thickness) {
    if (thickness == radius) return rng::range(-radius, radius);
    if (thickness == 0) return float(rng::sign()) * radius;
    return std::nullopt;
}

}  // namespace

void GalaxyParticle::onCreate() {
    setSimulationSpeed(1);
    copies_.resize(prefabs.size());
    if (playOnAwake) play();
}

void GalaxyParticle::play() {
    // The delay counts from here, so the first copy comes a full delay after the start and not at
    // once.
    lastRenderTime_ = frame::time();
    canPlay_ = true;
}

void GalaxyParticle::setSimulationSpeed(float simulationSpeed) {
    simulationSpeed_ = simulationSpeed;
    // At a speed of 2, copies live half as long but are sent out twice as fast, and so cover the
    // same distance.
    currentLifetime_ = lifetime / simulationSpeed;
    drawEmitDelay();
}

void GalaxyParticle::drawEmitDelay() {
    // The floor turns a rate of 0 into one copy every 100 seconds instead of a division by zero.
    const float interval = 1 / std::max(rateOverTime * simulationSpeed_, 0.01f);
    emitDelay_ = fixedEmitInterval ? interval : interval * rng::range(0.7f, 1.3f);
}

void GalaxyParticle::update() {
    if (canPlay_ && !copies_.empty() && frame::time() - lastRenderTime_ > emitDelay_) {
        drawEmitDelay();
        lastRenderTime_ = frame::time();
        emit();
    }
    for (auto& [idle, live] : copies_) {
        for (SingleDust& dust : live) advance(dust);
        while (!live.empty() && live.front().age > lifetime + RESTING_TIME) {  // the oldest stands first
            live.front().sprite->node().setActive(false);
            idle.push_back(live.front());
            live.erase(live.begin());
        }
    }
}

void GalaxyParticle::advance(SingleDust& dust) const {
    Node& copy = dust.sprite->node();
    const float step = frame::delta();
    if (dust.age < currentLifetime_) {
        copy.setLocalZ(copy.localPosition().z - dust.speed * step);
        if (dust.rotationOverTime != 0) {
            copy.setLocalAngles(copy.localAngles() + Vec3(0, 0, dust.rotationOverTime * step));
        }
    }
    // Age goes on after the copy is hidden, because update goes by it to return the copy to the
    // pool.
    dust.age += step;
    if (dust.age > currentLifetime_) {
        copy.setActive(false);
    } else if (fadeInOut && !dust.isFadingOut && dust.age > FADE_OUT_START * lifetime) {
        dust.isFadingOut = true;
        tween::fade(dust.sprite, 0, FADE_OUT_DURATION * lifetime).ease(Ease::Linear);
    }
}

void GalaxyParticle::emit() {
    const int index = rng::range(0, static_cast<int>(copies_.size()));
    SingleDust dust = takeDust(index);
    Node& copy = dust.sprite->node();
    copy.setLocalPosition(Vec3(drawPosition(), 0));
    copy.setScale(draw(sizeType, size, sizeRange));
    dust.speed = draw(speedType, speed, spRange) * simulationSpeed_;
    copy.setLocalAngles({0, 0, drawRotation()});
    dust.rotationOverTime = draw(rotationOverTimeType, rotationOverTime, ROTRange);
    dust.sprite->setColor(drawColor(dust.ownColor));
    // Fades up from 0 to the alpha just set, so the colour has to be set first.
    if (fadeInOut) tween::fade(dust.sprite, 0, FADE_IN_DURATION * currentLifetime_).from().ease(Ease::Linear);
    copy.setActive(true);
    copies_[index].live.push_back(dust);
}

GalaxyParticle::SingleDust GalaxyParticle::takeDust(int index) {
    std::vector<SingleDust>& idle = copies_[index].idle;
    if (idle.empty()) {
        SpriteRenderer& sprite = instantiate(prefabs[index], node());
        return {&sprite, sprite.color()};
    }
    const SingleDust used = idle.back();
    idle.pop_back();
    // Only the sprite and its first colour are carried over; the rest starts afresh. The colour is
    // remembered because emit and the fades change the sprite's own.
    return {used.sprite, used.ownColor};
}

Vec2 GalaxyParticle::drawPosition() const {
    if (const auto x = drawOnAxis(radius.x, thickness.x)) {
        if (const auto y = drawOnAxis(radius.y, thickness.y)) return {*x, *y};
    }
    const float y = rng::range(-radius.y, radius.y);
    // The points fill a frame around a hole. With radii of 10 and thicknesses of 2, a y of 9 lies
    // in a band along the edge and takes any x, while a y of 3 is beside the hole and takes an x
    // from 8 to 10 on either side.
    if (std::abs(y) >= radius.y - thickness.y) return {rng::range(-radius.x, radius.x), y};
    const float besideHole = rng::range(radius.x - thickness.x, radius.x);
    return {besideHole * float(rng::sign()), y};
}

float GalaxyParticle::drawRotation() {
    // The offset adds up from copy to copy: with a step of 30, each stands 30 degrees past the one
    // before.
    if (rotationType == StepRangeType::Step) return currentRotationOffset_ += rotationStep;
    return rotationType == StepRangeType::Constant ? rotation : rng::range(rotationRange.min, rotationRange.max);
}

Color GalaxyParticle::drawColor(Color ownColor) const {
    if (colorType == ColorRangeType::None) return ownColor;
    return colorType == ColorRangeType::Color ? startColor1 : mix(startColor1, startColor2, rng::unit());
}
