// What a scene may add to change how its perspective cameras see everything: light, fog and the bend of the world.
#pragma once

#include "engine/render/roster.h"
#include "engine/scene/math.h"
#include "engine/scene/motion.h"

struct Light {
    motion::Shown<Color> ambient = Color{0.45f, 0.45f, 0.5f};
    motion::Shown<Color> sun = Color{0.75f, 0.75f, 0.7f};
    Vec3 direction{0.4f, -0.8f, 0.45f};  // in which the sunlight travels
};

/// Covers meshes, evenly more from `start` to `end` units from the camera.
struct Fog {
    motion::Shown<Color> color = Color::clear();  // its alpha is the fog's full strength
    float start = 20;
    float end = 60;
};

/// Without one, meshes have the default light and no fog.
class Lighting : public Roster<Lighting> {
public:
    Light light;
    Fog fog;
};

/// Curves what lies ahead of the camera along +z. Only the picture bends: positions and physics stay straight.
/// A point moves by size x strength x d x d, where d is how far it lies beyond `start` plus the offset. Between frames
/// the picture shows the bend of its moment.
class WorldBend : public Roster<WorldBend> {
public:
    motion::Shown<float> upDownSize = 0;     // positive is up
    motion::Shown<float> leftRightSize = 0;  // positive is right
    motion::Shown<float> upDownOffset = 0;
    motion::Shown<float> leftRightOffset = 0;

    float start = 4;
    float strength = 0.0004f;

    /// The latest change was a leap: the pictures before the next frame show it at once.
    void cut() {
        for (motion::Shown<float>* size : {&upDownSize, &leftRightSize, &upDownOffset, &leftRightOffset}) size->cut();
    }
};
