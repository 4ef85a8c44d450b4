/*
 * Assembles the node tree of a hop run and wires its parts to one another. The camera and the
 * death volume hang on a rig, the collector and the spot hang on the ball, and the bursts hang on
 * the root. Spawner, controller, ball and follower hold pointers in a circle, so they are created
 * first and joined up at the end. The controller and the spawner share one star pool and one gem
 * pool.
 */
#include "gameplay/hop/hop_scene.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/character/character_model.h"
#include "gameplay/effects/bursts.h"
#include "gameplay/effects/run_effects.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/ball_hop.h"
#include "gameplay/hop/follow.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/platform_hop_view.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/track/pick_ups.h"
#include "gameplay/track/triggers.h"
#include "platform/palette.h"
#include "state/planet_helper.h"

namespace {

/// How far the rig trails a ball at the first lap's speed.
constexpr float RIG_LAG = 6;

/// Keeps the whole width of the track in view on a narrow screen.
class WideEnough : public Component {
public:
    explicit WideEnough(Camera& camera) : camera_(camera) {}

    void update() override {
        constexpr float HALF_WIDTH = 0.39f;  // at a distance of 1
        // The half height seen at a distance of 1 is the half width over the aspect. At 9:16 the
        // angle is about 69 degrees, and at an aspect of 0.45 about 82. Wider screens keep the
        // 9:16 angle and simply see more at the sides.
        camera_.fieldOfView = 2 * glm::degrees(std::atan(HALF_WIDTH / std::min(camera_.aspect(), 9.0f / 16)));
    }

private:
    Camera& camera_;
};

/// A spot on the track's level that shows where the ball is, however high it flies.
class BallSpot : public Component {
public:
    BallSpot(const Ball& ball, SpriteRenderer& sprite) : ball_(ball), sprite_(sprite) {}

    // The spot is a child of the ball and would climb with it, so its position is set afresh after
    // the frame's updates. It shrinks as the ball rises, to 0.675 at a height of 6.5, and is
    // hidden once the ball is at or below height 0 or has no body.
    void lateUpdate() override {
        const Vec3 ball = ball_.node().position();
        node().setPosition({ball.x, 0.05f, ball.z}).setScale(1 - 0.05f * std::max(ball.y, 0.0f));
        sprite_.setAlpha(ball_.rb && ball.y > 0 ? 0.6f : 0);
    }

private:
    const Ball& ball_;
    SpriteRenderer& sprite_;
};

// Hangs on the root and leaves its particles in world space, so that they do not travel on with
// the ball. The order just under the ball's keeps them from covering it. The node starts inactive,
// so whoever shows the burst has to switch it on.
ParticleSystem* addBurst(Node& root, std::string name, ParticleSettings settings) {
    settings.sortingOrder = HOP_BALL_ORDER - 1;
    settings.space = ParticleSpace::World;
    ParticleSystem& burst = addParticles(root, std::move(name), settings);
    burst.node().setLocalY(0.3f).setActive(false);
    return &burst;
}

void addBallEffects(Ball& ball, Node& root, const CharacterLook& look) {
    ball.brustEffect = addBurst(root, "Burst", bursts::sparks(look.color, 10, 0.8f, 2.6f, 0.35f));
    ParticleSettings embers = bursts::sparks(Color::hex(0xFF8A3C), 18, 1, 3.4f, 0.45f);
    // Upwards, so that the embers rise instead of falling.
    embers.gravity = {0, 22, 0};
    ball.burnedEffect = addBurst(root, "Burned", embers);
    ball.brokenEffect = addBurst(root, "Broken", bursts::sparks(palette::text, 24, 1.2f, 5, 0.6f));

    Node& spot = ball.node().addChild("Spot").setLocalAngles({90, 0, 0});
    auto& ring = spot.add<SpriteRenderer>("fx/ring", HOP_MARKER_ORDER + 1);
    ring.setSize(Vec2(2.4f * Ball::RADIUS));
    ring.setColor(look.color);
    spot.add<BallSpot>(ball, ring);
}

Ball& buildBall(Node& root) {
    // Raised by its radius, so that the ball's foot rests at height 0, where the tops of the pads
    // are.
    Node& node = root.addChild("Ball").setLocalY(Ball::RADIUS);
    node.setTag(BALL_TAG);
    // At the ball's foot and smaller than it: a ball that looks clear of a platform's edge is clear of it.
    node.add<SphereCollider>(0.4f, Vec3(0, 0.4f - Ball::RADIUS, 0));
    Body& body = node.add<Body>();
    auto& ball = node.add<Ball>();
    ball.rb = body;
    // One planet decides both the ball's model and the colour of its burst and spot.
    const PlanetInfo& planet = PlanetHelper::getCurrentPlanetInfo();
    ball.ballHop = &buildBallHop(node, planet);
    addBallEffects(ball, root, lookOf(planet));

    // The box reaches from 3 to 8 units behind the ball's centre. It rises with every hop, so it
    // has to be tall enough to reach the track from the top of a flight, and wide enough for
    // platforms at either side.
    Node& collector = node.addChild("Colletor").setLocalZ(-5.5f);
    collector.add<Colletor>(ball);
    collector.add<BoxCollider>(Vec3(200, 200, 5));
    return ball;
}

Camera& buildCamera(Node& rig) {
    auto& camera = rig.addChild("Camera").setLocalPosition({0, 12, -7.5f}).setLocalAngles({24, 0, 0}).add<Camera>();
    camera.layers = layerMask(0);
    camera.antiAliasing = true;
    camera.node().add<WideEnough>(camera);
    return camera;
}

// The box spans 30 to 70 units below the rig and travels with it, so a fall ends in it however far
// the run has come.
void addDeathVolume(Node& rig) {
    Node& node = rig.addChild("DeathTrigger").setLocalY(-50);
    node.add<DeathTrigger>();
    node.add<BoxCollider>(Vec3(1000, 40, 1000));
}

// The spawner enlarges a pick-up with its trigger; what is seen of it must not hide the platforms beyond.
IngameObjectPooler* buildPooler(Node& root, IngameFloatingItem::ItemType type) {
    IngameObjectPooler& pooler = buildPickUpPooler(root, type);
    // The old prefab is copied into the closure before the new one replaces it; a call through
    // `pooler.prefab` inside would call itself without end. The halo gets order 110 and the sprite
    // 111, so the sprite lies on its own halo. Only the pictures shrink to 0.7, not the item's
    // node.
    pooler.prefab = [build = pooler.prefab](Node& parent) -> IngameFloatingItem& {
        IngameFloatingItem& item = build(parent);
        int order = HOP_PICK_UP_ORDER;
        for (SpriteRenderer* part : {item.halo, item.sprite}) {
            part->sortingOrder = order++;
            part->setSize(0.7f * part->size());
        }
        return item;
    };
    return &pooler;
}

}  // namespace

HopScene buildHopScene(Node& root, Prefab<PlatformHop> prefabPlatform) {
    Node& rig = root.addChild("FollowCamera");
    // Starts ahead of the rig by the distance at which the rig trails the ball, which puts it
    // level with the ball at the start.
    Node& runner = root.addChild("Overlay").setLocalZ(RIG_LAG);
    auto& follow = rig.add<Follow>();
    follow.overlay = &runner;
    Camera& camera = buildCamera(rig);
    addDeathVolume(rig);
    Ball& ball = buildBall(root);
    auto& hud = buildIngameCanvas(root, HudKind::Hop);

    auto& spawner = root.addChild("Spawner").add<Spawner>();
    spawner.ball = &ball;
    spawner.followCamera = &follow;
    spawner.prefabPlatform = std::move(prefabPlatform);

    auto& controller = root.addChild("GameController").add<GameControllerHop>();
    controller.spawner = &spawner;
    controller.ball = &ball;
    controller.starPooler = buildPooler(root, IngameFloatingItem::ItemType::Star);
    controller.gemPooler = buildPooler(root, IngameFloatingItem::ItemType::Gem);
    controller.fxFirework = &buildFirework(root);
    controller.ingameCanvas = &hud;
    // Only possible now: the controller did not exist when the spawner's other fields were set.
    spawner.run = &controller;
    spawner.starPooler = controller.starPooler;
    spawner.gemPooler = controller.gemPooler;
    ball.run = &controller;
    ball.spawner = &spawner;
    follow.run = &controller;
    follow.ball = &ball;
    return {controller, runner, camera, camera.node()};
}
