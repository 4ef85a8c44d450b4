// The sky over the ice sea, and what the haze and the water take from it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class Camera;
class Lighting;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class WorldBend;
struct Mesh;

/// One time of day.
struct PolarLight {
    Color ambient;
    Color sunlight;
    Color zenith;
    Color horizon;
    Color haze;
    Color sun;     // the disc, which is the moon at night
    Color aurora;  // transparent by day
    float stars = 0;
};

class IceSky : public Component {
public:
    Camera* camera = nullptr;
    Camera* backdropCamera = nullptr;
    Lighting* lighting = nullptr;
    WorldBend* curvature = nullptr;
    MeshRenderer* sea = nullptr;

    SpriteRenderer* gradient = nullptr;
    SpriteRenderer* stars = nullptr;
    SpriteRenderer* sun = nullptr;
    SpriteRenderer* sunGlow = nullptr;
    SpriteRenderer* clouds = nullptr;
    SpriteRenderer* mountains = nullptr;
    std::vector<SpriteRenderer*> auroras;

    // On the water.
    SpriteRenderer* sunPath = nullptr;  // its node's parent lies under the camera and points at the sun
    ParticleSystem* glitter = nullptr;
    ParticleSystem* ripples = nullptr;

    /// All but the ambient light, which is the director's.
    void show(const PolarLight& light);
    void fadeTo(const PolarLight& light, float time);

    /// Keeps the sea under the camera, this node on the horizon and the sun's path beneath the sun.
    void lateUpdate() override;

private:
    float horizonHeight() const;

    PolarLight shown_;
};

/// With its backdrop, the sea, the scene's lighting and the curvature that makes a horizon. `scale` enlarges the sea.
IceSky& buildIceSky(Node& parent, Camera& camera, const Mesh& sea, float scale);
