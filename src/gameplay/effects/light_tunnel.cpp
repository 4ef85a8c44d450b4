/*
 * Sends a shape down the tunnel at every interval, without end. A shape that has lived its time
 * deactivates its node, and that flag alone tells takeShape() that it can be used again.
 */
#include "gameplay/effects/light_tunnel.h"

#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

void LightTunnelShape::animate(float speedZ, float speedRotateZ, float lifeTime, float offsetRotationZ) {
    node().setLocalPosition(Vec3(0)).setLocalAngles({0, 0, offsetRotationZ}).setActive(true);
    startRoutine(drift(speedZ, speedRotateZ, lifeTime));
    tween::kill(*sprite, Complete::Yes);  // a fade that was cut short would leave the shape dimmer for good
    tween::fade(sprite, 0, 1).from().ease(Ease::Linear);
}

Routine LightTunnelShape::drift(float speedZ, float speedRotateZ, float lifeTime) {
    for (float elapsed = 0; elapsed < lifeTime;) {
        const float step = frame::delta();
        elapsed += step;
        node().setLocalZ(node().localPosition().z + speedZ * step);
        node().setLocalAngles({0, 0, node().localAngles().z + speedRotateZ * step});
        co_await nextFrame();
    }
    node().setActive(false);
}

void LightTunnelController::onStart() {
    startRoutine(spawn());
}

Routine LightTunnelController::spawn() {
    for (int count = 0;; ++count) {
        // The third shape starts at -6 degrees. As earlier shapes have also turned for longer,
        // neighbours stay about 13 degrees apart with the default speeds: 3 from the offset and 10
        // from one second of turning.
        takeShape().animate(speedZ, speedRotateZ, lifeTime, stepOffsetRotateZ * static_cast<float>(count));
        co_await seconds(spawnInterval);
    }
}

// The pool grows only when every shape is in use, so it settles at about lifeTime / spawnInterval
// shapes, some ten by default.
LightTunnelShape& LightTunnelController::takeShape() {
    for (LightTunnelShape* shape : shapePool_) {
        if (!shape->node().isActiveSelf()) return *shape;
    }
    return *shapePool_.emplace_back(&instantiate(shapeTemplate, node()));
}
