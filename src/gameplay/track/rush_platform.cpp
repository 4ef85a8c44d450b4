/*
 * Fits a stretch of road to its length and puts its obstacle and perfect point on their sides. The
 * platform data must be filled in before setLength and setPerfectPointPositionZ, as both read the
 * direction from it.
 */
#include "gameplay/track/rush_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/track/perfect_point.h"

// Only the yaw is replaced. Direction 0 is treated like a negative one and gets the half turn.
void RushObstacle::setDirection(int direction) {
    const Vec3 angles = obstacle->localAngles();
    obstacle->setLocalAngles({angles.x, direction > 0 ? 1 : 180, angles.z});
}

void RushPlatform::setLength(float newLength) {
    VirtualPlatform::setLength(newLength);
    imageRoad->setSize({imageRoad->size().x, length});
    recycleTrigger->setLocalZ(length / 2);
    rushObstacle->setDirection(platformData.direction);
    // Switched on again because hideObstacle may have turned it off in an earlier use; on a road 6
    // long it stands at z = 3.
    rushObstacle->node().setLocalZ(length / 2).setActive(true);
}

void RushPlatform::setPerfectPointPositionZ(float positionZ) {
    if (!perfectPoint) return;
    const float height = perfectPoint->node().position().y;
    // The minus puts the point on the side away from the direction: 1 gives x = -0.28, -1 gives
    // 0.28, and 0 the middle.
    setPerfectPointPosition({float(-platformData.direction) * RUSH_LANE_SPACE, height, positionZ});
}

void RushPlatform::hideObstacle() {
    rushObstacle->node().setActive(false);
}
