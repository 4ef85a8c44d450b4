// A flat stage over the HUD for what a canvas cannot draw: particles and trails. It is ten units high, with its node
// at the centre of the screen.
#pragma once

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
/// Starts a burst again, whatever is left of the last.
void replay(ParticleSystem& burst);
