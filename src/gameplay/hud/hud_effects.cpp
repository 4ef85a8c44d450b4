#include "gameplay/hud/hud_effects.h"

#include "core/style.h"
#include "engine/render/camera.h"
#include "gameplay/effects/bursts.h"

namespace {

constexpr int LAYER = 31;
constexpr float STAGE_Z = -2000;  // out of sight even for a camera that takes every layer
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

void replay(ParticleSystem& burst) {
    burst.stop();
    burst.play();
}
