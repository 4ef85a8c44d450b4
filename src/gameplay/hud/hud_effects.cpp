/*
 * Sets up a far-off stage with its own orthographic camera, where particles are drawn over the
 * HUD, and maps canvas points onto it. It also builds the tap burst, sparks nested under a ripple,
 * and pools such bursts so that overlapping taps do not disturb each other.
 */
#include "gameplay/hud/hud_effects.h"

#include <algorithm>

#include "core/style.h"
#include "engine/render/camera.h"
#include "gameplay/effects/bursts.h"

namespace {

constexpr int LAYER = 31;
constexpr float STAGE_Z = -2000;  // out of sight even for a camera that takes every layer
// Used both as the camera's setback from the stage and as the depth fromCanvas asks for. They must
// agree, or converted points would miss the stage's plane.
constexpr float CAMERA_DISTANCE = 10;

}  // namespace

Vec3 HudEffects::fromCanvas(Vec2 point) const {
    return camera->screenToWorld(Canvas::toScreen(point), CAMERA_DISTANCE);
}

Vec3 HudEffects::placeOf(Node& canvasNode) const {
    return fromCanvas(Box::of(canvasNode).canvasRect().centre());
}

HudEffects& buildHudEffects(Node& parent) {
    auto& effects = parent.addChild("HudEffects").setLayer(LAYER).setLocalZ(STAGE_Z).add<HudEffects>();
    effects.camera = &effects.node().addChild("HudCamera").setLocalZ(-CAMERA_DISTANCE).add<Camera>();
    effects.camera->orthographic = true;
    // The camera draws this layer alone, so what is added to the stage must be on it to be seen.
    effects.camera->layers = layerMask(LAYER);
    effects.camera->order = Overlay::FIRST_ORDER + style::ORDER_SCENE + 1;
    return effects;
}

ParticleSystem& buildScreenTapFx(Node& parent) {
    ParticleSettings ripple = bursts::ring(Color::white().withAlpha(0.8f), 1.2f, 0.4f);
    ParticleSettings sparks = bursts::sparks(style::MINT, 7, 0.26f, 0.7f, 0.45f);
    sparks.shape = EmitterShape::Circle;
    ripple.space = sparks.space = ParticleSpace::World;

    ParticleSystem& fx = addParticles(parent, "ScreenTapFx", ripple);
    addParticles(fx.node(), "Sparks", sparks);
    return fx;
}

void ScreenTapPool::setFirst(ParticleSystem& first) {
    first.node().setActive(false);
    bursts_ = {&first};
}

void ScreenTapPool::play(std::optional<Vec3> position) {
    // Without a first member there is no parent to build beside, so a tap before setFirst shows
    // nothing.
    if (bursts_.empty()) return;
    const auto isIdle = [](const ParticleSystem* burst) {
        bool idle = true;
        // Ripple and sparks end at different times; the burst is free only when every system in
        // its tree has stopped.
        burst->node().forEach<ParticleSystem>(
            [&idle](const ParticleSystem& part) { idle = idle && !part.isPlaying(); });
        return idle;
    };
    const auto idle = std::ranges::find_if(bursts_, isIdle);
    // The pool grows to the largest number of bursts that overlapped: three taps within one
    // burst's life make three members. The vector holds pointers, so growing it leaves playing
    // systems where they are.
    ParticleSystem& burst = idle != bursts_.end()
                                ? **idle
                                : *bursts_.emplace_back(&instantiate(buildScreenTapFx, *bursts_[0]->node().parent()));
    if (position) burst.node().setPosition(*position).cutMotion();
    // The first member waits switched off, so it must be activated before it can play.
    burst.node().setActive(true);
    burst.play();
}

void replay(ParticleSystem& burst) {
    burst.stop();
    burst.play();
}
