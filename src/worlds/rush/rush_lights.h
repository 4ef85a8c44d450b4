// Everything that glows around the rush road. It takes its colours from the road's, and flares with a well-timed touch.
#pragma once

#include <memory>
#include <vector>

#include "core/events.h"
#include "engine/scene/component.h"
#include "worlds/rush/road_look.h"

class ParticleSystem;
class SpriteRenderer;
struct Material;

class RushLights : public Listening<Component, BeatActionEvent, EnterNewLapEvent, UpdateSpeedEvent> {
public:
    /// A material that is kept in the road's colour, or in one beside it on the colour wheel.
    struct Lamp {
        std::shared_ptr<Material> material;
        float hueShift = 0;  // degrees
        float strength = 1;  // between flares
    };

    std::shared_ptr<Material> roadMaterial;
    std::vector<Lamp> lamps;
    SpriteRenderer* sky = nullptr;
    Ref<ParticleSystem> streaks;  // may be absent

    void lateUpdate() override;
    void OnEvent(BeatActionEvent event) override;
    void OnEvent(EnterNewLapEvent /*event*/) override { flare_ = 2; }
    void OnEvent(UpdateSpeedEvent event) override;

private:
    float flare_ = 0;
};

/// The sky, the tunnel, the streaks, and the bed and rails that the segments are laid on. All travel with the runner.
RushLights& buildRushLights(Node& runner, TunnelOutline outline, std::shared_ptr<Material> roadMaterial);
