// Looks along its node's +z. Cameras are drawn over one another in rising order, each with depth of its own.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/roster.h"
#include "engine/scene/math.h"

constexpr uint32_t layerMask(int layer) {
    return 1u << layer;
}

class Camera : public Roster<Camera> {
public:
    /// The topmost perspective camera, or else the topmost of all; null when there is none.
    static Camera* main();

    bool orthographic = false;
    float fieldOfView = 60;      // vertical
    float orthographicSize = 5;  // half the height of the view
    float nearPlane = 0.3f;
    float farPlane = 300;
    uint32_t layers = ~0u;
    /// Above `Overlay::FIRST_ORDER`, it is drawn over the canvas.
    int order = 0;
    /// Unset, what lower cameras drew shows through.
    std::optional<Color> clearColor;
    /// Smooths the edges of meshes by multisampling, unless drawing is done in software.
    bool antiAliasing = false;

    float aspect() const;
    /// The width and height in world units that are seen at that distance.
    Vec2 viewSize(float distance = 1) const;
    Mat4 viewProjection() const;

    /// Screen pixels in x and y, and the distance in front of the camera in z. The bend is not applied.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec2 point, float distance) const;
};
