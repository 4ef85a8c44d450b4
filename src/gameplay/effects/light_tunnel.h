// A tunnel of light shapes that are born at its node and drift along it, each turned a little further than the last.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class Renderer;

class LightTunnelShape : public Component {
public:
    Renderer* sprite = nullptr;  // or a mesh, which leaves the middle of a large shape undrawn

    /// Fades in, drifts and turns, and is inactive again after `lifeTime`.
    void animate(float speedZ, float speedRotateZ, float lifeTime, float offsetRotationZ);

private:
    Routine drift(float speedZ, float speedRotateZ, float lifeTime);
};

class LightTunnelController : public Component {
public:
    std::function<LightTunnelShape&(Node& parent)> shapeTemplate;
    float spawnInterval = 1;
    float speedZ = -2;             // units a second
    float speedRotateZ = 10;       // degrees a second
    float stepOffsetRotateZ = -3;  // degrees from one shape to the next
    float lifeTime = 10;

    void onStart() override;

private:
    Routine spawn();
    LightTunnelShape& takeShape();

    std::vector<LightTunnelShape*> shapePool_;
};
