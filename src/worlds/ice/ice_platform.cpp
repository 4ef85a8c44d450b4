/*
 * Shapes and animates one ice block of the track. The visible parts hang under a layer that rises
 * and shifts, while the collider sits on the container above it, so the rise leaves the collider
 * in place. `setLength` stops the rise and puts that layer back at its origin, so an appearance or
 * an offset has to come after it.
 */
#include "worlds/ice/ice_platform.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/track/platform_view.h"
#include "worlds/ice/ice_meshes.h"

namespace {

constexpr float TOP_HEIGHT = -0.01f;  // beneath the sprites that lie on it

bool isInvisible() {
    return GameModeInfo::isModeInvisible(GameController::mode());
}

}  // namespace

// Blocks of even notes lie at -0.01 and those of odd notes at -0.02.
VirtualPlatform& IcePlatform::setData(const PlatformData& data) {
    if (GameController::mode() == GameMode::ZigZag) {
        container->setLocalAngles({0, float(data.lane) * ZIGZAG_LANE_YAW, 0});
    }
    // Neighbours overlap, and would flicker at one height.
    cube->node().setLocalY(TOP_HEIGHT * float(1 + data.noteIndex % 2));
    return VirtualPlatform::setData(data);
}

void IcePlatform::setLength(float newLength) {
    VirtualPlatform::setLength(newLength);
    Vec3 scale = cube->node().scale();
    // A rapid platform ignores the length and stays square; turned by 45 degrees it shows as a
    // diamond.
    scale.z = isRapidPlatform ? scale.x : length;
    cube->node().setScale(scale);
    boxCollider->size.z = scale.z;
    // A rise still under way would move the layer off the origin again.
    tween::kill(*translationLayer);
    translationLayer->setLocalPosition(Vec3(0));
}

void IcePlatform::setIsRapidPlatform(bool isRapid) {
    VirtualPlatform::setIsRapidPlatform(isRapid);
    cube->node().setLocalAngles({0, isRapid ? 45 : 0, 0});
}

void IcePlatform::doAppear(std::function<void()> onComplete) {
    translationLayer->setLocalY(-5);
    tween::moveLocalY(*translationLayer, 0, 0.5f).ease(Ease::OutBack).onComplete(std::move(onComplete));
    // Ends a fade begun by `turnClear`, which would otherwise go on changing the alpha set next.
    tween::kill(*cube);
    cube->setAlpha(isInvisible() ? 0.05f : 1);
}

void IcePlatform::turnClear() {
    // In an invisible mode a fade to 0.3 would reveal the block, which stands at 0.05 there.
    if (!isInvisible()) tween::fade(cube, 0.3f, 0.15f);
}

void IcePlatform::showLandingFx() {
    if (isInvisible()) cube->setAlpha(0.3f);
}

void IcePlatform::setPerfectPointPosition(Vec3 position) {
    VirtualPlatform::setPerfectPointPosition(position);
    setPerfectPointSize();
}

// A leg with a turn at both ends reaches 0.18 beyond each. For a note length of 2 it runs from
// -0.18 to 2.18, so it is 2.36 long with its centre at 1.
void IcePlatform::shapeZigZagLeg(float noteLength) {
    const bool beginsAtTurn = platformData.direction != 0;
    const bool endsAtTurn = platformData.nextLane != platformData.lane;
    const float start = beginsAtTurn ? -ZIGZAG_LANDING_LENGTH_OFFSET : ZIGZAG_PERFECT_POINT_OFFSET + ZIGZAG_DASH_SPACE;
    const float end = noteLength + (endsAtTurn ? ZIGZAG_LANDING_LENGTH_OFFSET : ZIGZAG_PERFECT_POINT_OFFSET);
    setLength(end - start);
    // Has to follow `setLength`, which resets this layer. The collider does not hang under it and
    // gets the same shift by itself.
    translationLayer->setLocalZ(start + length / 2);
    boxCollider->centre.z = start + length / 2;
}

IcePlatform& buildIcePlatform(Node& parent) {
    // Built on the first call and used again for later platforms.
    static const Mesh block = iceBlockMesh();
    auto& platform = parent.addChild("Platform").add<IcePlatform>();
    platform.container = &platform.node().addChild("Container");
    platform.translationLayer = &platform.container->addChild("TranslationLayer");
    Node& cube = platform.translationLayer->addChild("Cube").setScale({IcePlatform::WIDTH, 1, 1});
    platform.cube = &cube.add<MeshRenderer>(block);
    platform.fillTransfrom = &cube;
    platform.perfectPoint = &buildPerfectPoint(*platform.translationLayer, ICE_PERFECT_POINT);
    platform.boxCollider = &addPlatformCollider(*platform.container, IcePlatform::WIDTH);
    return platform;
}
