/*
 * Colours the lamps and the sky each frame from the road material, so they follow it when it
 * changes. Jumps other than a Miss raise a flare, which lateUpdate wears down and mixes into the
 * lamps.
 */
#include "worlds/rush/rush_lights.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"

namespace {

constexpr float FLARE_SEC = 0.35f;
constexpr float SKY_HUE_SPREAD = 55;

// Turned about the grey axis, and as bright as can be.
Color shiftHue(Color color, float degrees) {
    const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(Vec3(1)));
    const Vec3 turned = glm::max(turn * Vec3(color.vector()), 0.0f);
    // The strongest channel becomes 1; the floor of 0.01 avoids dividing by zero for black.
    return Color::fromVector({turned / std::max({turned.r, turned.g, turned.b, 0.01f}), 1});
}

}  // namespace

void RushLights::lateUpdate() {
    flare_ = std::max(flare_ - frame::delta() / FLARE_SEC, 0.0f);
    const float flare = clamp01(flare_);
    const Color road = roadMaterial->color;
    for (const Lamp& lamp : lamps) {
        const Color color = mix(shiftHue(road, lamp.hueShift), Color::white(), 0.1f * flare);
        // At full flare a strength of 0.5 rises to 0.9.
        lamp.material->color = color.withAlpha(glm::mix(lamp.strength, 1.0f, 0.8f * flare));
    }
    sky->cornerColors = {shiftHue(road, SKY_HUE_SPREAD), road, road, shiftHue(road, -SKY_HUE_SPREAD)};
}

void RushLights::OnEvent(BeatActionEvent event) {
    if (event.accuracy == BeatActionAccuracy::Miss) return;
    // The larger value wins, so a weaker hit cannot dim a Perfect's flare.
    flare_ = std::max(flare_, event.accuracy == BeatActionAccuracy::Perfect ? 1 : 0.5f);
}

void RushLights::OnEvent(UpdateSpeedEvent event) {
    // Lap 1 gives 1, and lap 5 reaches the limit of 2.
    if (streaks) streaks->settings.simulationSpeed = std::min(0.75f + 0.25f * float(event.lapNumber), 2.0f);
}
