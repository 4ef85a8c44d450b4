/*
 * Supplies the shared platform behaviour: it stores the data of the current laying and moves,
 * scales or lights the perfect point. A platform without a perfect point ignores those calls, so
 * callers need not check for one.
 */
#include "gameplay/track/virtual_platform.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/track/perfect_point.h"

VirtualPlatform& VirtualPlatform::setData(const PlatformData& data) {
    platformData = data;
    return *this;
}

void VirtualPlatform::setPerfectPointPositionZ(float positionZ) {
    if (!perfectPoint) return;
    // Reads the world position back so that x and y survive the move along z.
    const Vec3 position = perfectPoint->node().position();
    perfectPoint->node().setPosition({position.x, position.y, positionZ});
}

void VirtualPlatform::setPerfectPointPosition(Vec3 position) {
    if (perfectPoint) perfectPoint->node().setPosition(position);
}

void VirtualPlatform::showLandingFxFirstPlatform() {
    if (perfectPoint) perfectPoint->showFx();
}

void VirtualPlatform::setPerfectPointSize() {
    if (perfectPoint) perfectPoint->sprite->node().setScale(0.55f);
}
