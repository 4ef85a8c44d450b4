/*
 * Puts together the node trees of the platform templates and points the platforms' fields at the
 * parts. Where a part hangs decides what moves it: a child of a layer follows that layer, while a
 * child of the platform's own node does not. Sprites and platform colliders start one unit long,
 * as the real length is known only when a platform is laid. The drawing orders climb from 20 for
 * the glow or the road to 24 for the marker and 25 for its pulse.
 */
#include "gameplay/track/platform_view.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/rush_platform.h"
#include "gameplay/track/triggers.h"
#include "gameplay/track/zigzag_platform.h"

namespace {

constexpr int ORDER = FloatingPlatform::GATE_MIDDLE_ORDER;
// A quarter turn about x brings a sprite's height onto the z axis, so that setting its height sets
// a length along the track.
constexpr Vec3 LYING{90, 0, 0};

// Works for a platform type that has a WIDTH and the four fields set here. For FloatingPlatform
// the glow comes out 0.8 + 0.86 = 1.66 wide.
template <class Platform>
void addSprites(Platform& platform, Node& parent, const PlatformPictures& pictures) {
    const auto add = [&](const char* name, const Picture& picture, int order, float width) {
        SpriteRenderer& sprite = addGroundSprite(parent, name, picture, order);
        sprite.pixelsPerUnit = pictures.pixelsPerUnit;
        sprite.setSize({width, 1});
        return &sprite;
    };
    platform.glow = add("Glow", pictures.glow, ORDER, Platform::WIDTH + FloatingPlatform::GLOW_SIZE_OFFSET);
    platform.fill = add("Fill", pictures.fill, ORDER + 1, Platform::WIDTH);
    platform.outline = add("Outline", pictures.outline, ORDER + 2, Platform::WIDTH);
    platform.fillTransfrom = &platform.fill->node();
}

// The ring grows from 0.9 * 0.35 = 0.315 to 0.9 while it fades. It lies flat because it is turned
// like the ground sprites and does not face the camera.
ParticleSystem& addPulse(Node& parent, Color tint) {
    Node& node = parent.addChild("Pulse").setLocalAngles(LYING);
    auto& pulse = node.add<ParticleSystem>(ParticleSettings{.picture = Picture::load("fx/ring"),
                                                            .sortingOrder = ORDER + 5,
                                                            .duration = 0.3f,
                                                            .maxParticles = 3,
                                                            .burst = 1,
                                                            .lifetime = 0.6f,
                                                            .size = 0.9f,
                                                            .startColor = tint,
                                                            .sizeOverLife = {{0, 0.35f}, {1, 1}},
                                                            .colorOverLife = Gradient::fadeOut(),
                                                            .faceCamera = false});
    // Stays off until PerfectPoint::showFx switches the node on and plays it.
    node.setActive(false);
    return pulse;
}

}  // namespace

SpriteRenderer& addGroundSprite(Node& parent, std::string name, Picture picture, int sortingOrder) {
    return parent.addChild(std::move(name)).setLocalAngles(LYING).add<SpriteRenderer>(std::move(picture), sortingOrder);
}

BoxCollider& addPlatformCollider(Node& parent, float width) {
    constexpr float THICKNESS = 0.2f;
    Node& node = parent.addChild(FloatingPlatform::RAYCAST_GROUP_NAME);
    node.setTag(VirtualPlatform::TAG);
    // The centre is half the thickness down, at -0.1, so the box reaches from -0.2 up to 0 and its
    // top is level with the parent.
    return node.add<BoxCollider>(Vec3(width, THICKNESS, 1), Vec3(0, -THICKNESS / 2, 0));
}

PerfectPoint& buildPerfectPoint(Node& parent, Color tint) {
    Node& node = parent.addChild("PerfectPoint");
    auto& point = node.add<PerfectPoint>();
    point.marker = Picture::load("track/perfect_point");
    point.wave = Picture::load("track/perfect_wave");
    // The wave is first needed in the middle of a run, when doPerfectAnim swaps it in, so it is
    // made ready here.
    point.wave.warmUp();
    point.sprite = &addGroundSprite(node, "Marker", point.marker, ORDER + 4);
    point.sprite->setSize(Vec2(0.62f));
    // PerfectPoint::recycle sets the alpha back to 1, so of a translucent tint only the colour
    // lasts.
    point.sprite->setColor(tint);
    point.fx = &addPulse(node, tint);
    return point;
}

// The perfect point hangs beside Rotable, so it flies in with the slab but is not turned with a
// rapid one. The collider hangs on the platform's own node and is in its place from the start,
// while the slab is still flying in.
void wireFloatingPlatform(FloatingPlatform& platform, const PlatformPictures& pictures, Color point) {
    platform.translationLayer = &platform.node().addChild("TranslationLayer");
    platform.rotable = &platform.translationLayer->addChild("Rotable");
    addSprites(platform, *platform.rotable, pictures);
    platform.perfectPoint = &buildPerfectPoint(*platform.translationLayer, point);
    platform.boxCollider = &addPlatformCollider(platform.node(), FloatingPlatform::WIDTH);
}

// Unlike in the floating platform, the collider shares the sprites' layer and moves with them,
// while the perfect point stays with the platform's own node.
void wireZigZagPlatform(ZigZagPlatform& platform, const PlatformPictures& pictures, Color point) {
    platform.translationLayer = &platform.node().addChild("TranslationLayer");
    platform.raycastLayer = &platform.translationLayer->addChild("RaycastLayer");
    addSprites(platform, *platform.raycastLayer, pictures);
    platform.perfectPoint = &buildPerfectPoint(platform.node(), point);
    platform.boxCollider = &addPlatformCollider(*platform.raycastLayer, ZigZagPlatform::WIDTH);
}

// The obstacle needs three levels: RushPlatform::setLength slides the holder along the road,
// RushObstacle::setDirection turns the node below it, and the model stands off centre, so that
// half a turn carries it from x = -0.28 to 0.28.
Node& wireRushPlatform(RushPlatform& platform, Picture road, float roadWidth, Color point) {
    platform.imageRoad = &addGroundSprite(platform.node(), "Road", std::move(road), ORDER);
    platform.imageRoad->setSize({roadWidth, 1});
    platform.perfectPoint = &buildPerfectPoint(platform.node(), point);
    platform.recycleTrigger = &addPlatformCollider(platform.node(), roadWidth).node();

    Node& holder = platform.node().addChild("RushObstacle");
    platform.rushObstacle = &holder.add<RushObstacle>();
    platform.rushObstacle->obstacle = &holder.addChild("Obstacle");
    Node& model = platform.rushObstacle->obstacle->addChild("Model").setLocalX(-RUSH_LANE_SPACE);
    model.add<ObstacleTrigger>();
    // Narrower than the model, so that every Great touch is early enough to clear it.
    model.add<BoxCollider>(Vec3(0.28f, 1, 0.2f), Vec3(0, 0.5f, 0));
    return model;
}
