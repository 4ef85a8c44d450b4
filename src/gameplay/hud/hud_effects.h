// A flat stage over the HUD for what a canvas cannot draw: particles and trails. It is ten units high, with its node
// at the centre of the screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class Camera;
class ParticleSystem;

class HudEffects : public Component {
public:
    Camera* camera = nullptr;

    /// The world position on the stage that lies over a point of a canvas.
    Vec3 fromCanvas(Vec2 point) const;
    Vec3 placeOf(Node& canvasNode) const;
};

HudEffects& buildHudEffects(Node& parent);

/// A ripple and a few sparks. They stay where they were born, so one system serves any number of touches.
ParticleSystem& buildScreenTapFx(Node& parent);

/// Screen-tap bursts, each played whole: quick taps each show their own, rather than one burst cut short and started
/// again. A spent burst is played again; when all are busy, one more is built beside the first.
class ScreenTapPool {
public:
    /// The pool's first member, which the others are built beside. It waits switched off.
    void setFirst(ParticleSystem& first);
    /// An idle burst, at that position in the world when one is given.
    void play(std::optional<Vec3> position = std::nullopt);

    auto begin() const { return bursts_.begin(); }
    auto end() const { return bursts_.end(); }
    size_t size() const { return bursts_.size(); }

private:
    std::vector<ParticleSystem*> bursts_;
};
/// Starts a burst again, whatever is left of the last.
void replay(ParticleSystem& burst);
