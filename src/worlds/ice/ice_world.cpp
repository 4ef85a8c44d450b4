/*
 * Assembles the ice sea for the rolling, zigzag and hop modes. A `SeaLayout` fits the shared parts
 * to a mode: sky, home floes, floe field, snow and gates. `buildWorld` creates these and hands
 * them to a director of the mode's type, and the two public functions then add what only their
 * mode has, such as materials, the points to follow and the splash.
 */
#include "worlds/ice/ice_world.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "gameplay/character/character.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/hop_scene.h"
#include "gameplay/rolling/rolling_scene.h"
#include "gameplay/run/game_controller.h"
#include "worlds/gates/gate_view.h"
#include "worlds/ice/ice_directors.h"
#include "worlds/ice/ice_field.h"
#include "worlds/ice/ice_meshes.h"
#include "worlds/ice/ice_platform.h"
#include "worlds/ice/ice_sky.h"
#include "worlds/ice/ice_splash.h"
#include "worlds/scenery/motion.h"

namespace {

constexpr auto hex = [](uint32_t rgb, float alpha = 1) { return Color::hex(rgb, alpha); };

// Ambient, sunlight, zenith, horizon, haze, sun, aurora and stars.
constexpr PolarLight LIGHTS[] = {
    {hex(0x8C88C4), hex(0xB07850), hex(0x2C3484), hex(0xFFA48C), hex(0x8C68A8), hex(0xFFF0D0), hex(0xFFFFFF, 0), 0.15f},
    {hex(0x70A4D0), hex(0x74705C), hex(0x12509C), hex(0x9CE4F0), hex(0x3C88BC), hex(0xFFFFF0), hex(0xFFFFFF, 0), 0},
    {hex(0x9468A4), hex(0xC86430), hex(0x38185C), hex(0xFF7048), hex(0x98406C), hex(0xFFD080), hex(0xFFFFFF, 0), 0.3f},
    {hex(0x408C98), hex(0x287850), hex(0x040C28), hex(0x0C5868), hex(0x0C5060), hex(0xD8FFF4, 0.9f), hex(0x70FFC8), 1},
    {hex(0x6860C0), hex(0x683C80), hex(0x0C062C), hex(0x40289C), hex(0x382888), hex(0xECE0FF, 0.9f), hex(0xFF80FF), 1},
};

/// How the world is fitted to a mode's camera and track.
struct SeaLayout {
    float scale;         // of everything
    float floeHeight;    // on top of the scale
    float bergClearing;  // how far from its shore a platform makes a berg sink
    float brash;         // how much loose ice lies between the floes
    Vec2 band;           // the width and the depth of one band of floes
    Vec3 snowCentre;     // from the camera, at scale 1
};

// Only the floating modes have bergs that stand taller than the track; those give way from afar.
constexpr SeaLayout FLOATING{1, 1, 1.6f, 0.3f, {20, 20}, {0, -0.5f, 12.5f}};
constexpr SeaLayout ZIGZAG{0.8f, 0.5f, 0, 0.6f, {12, 20}, {0, -4, 5}};
constexpr SeaLayout HOP{3, 0.5f, 0, 0.2f, {54, 60}, {0, -0.5f, 11}};

struct FloeKind {
    Mesh (*shape)(int seed, float radius);
    float radius;
    int count;  // enough for three bands
};

constexpr FloeKind LARGE{icebergMesh, 2.6f, 12};
constexpr FloeKind MEDIUM{floeMesh, 1.8f, 30};
constexpr FloeKind SMALL{driftIceMesh, 1.35f, 33};

// The node lies on the water and carries the scale, so what is put under it is measured in
// unscaled units. At scale 3 it lies at -3.9.
Node& addFloating(Node& parent, const char* name, const SeaLayout& layout) {
    return parent.addChild(name).setLocalY(-SEA_DEPTH * layout.scale).setScale(layout.scale);
}

// Three shapes are shared in turn by the floes of a kind. The floes start inactive, ready for the
// factory's idle lists.
Theme3IceFactory::Ices buildFloes(Node& field, const SeaLayout& layout, const FloeKind& kind, float clearing) {
    constexpr int SHAPES = 3;
    std::vector<Mesh> shapes;
    for (int seed = 0; seed < SHAPES; ++seed) shapes.push_back(kind.shape(seed, kind.radius));

    Theme3IceFactory::Ices floes;
    for (int i = 0; i < kind.count; ++i) {
        Node& node = addFloating(field, "Floe", layout).setActive(false);
        // Shrinks along the list from full size to a little over 0.7; the last of 12 has 0.725.
        const float size = 1 - 0.3f * float(i) / float(kind.count);
        auto& floe = *floes.emplace_back(&node.add<Theme3Ice>());
        // A plain number that no node scales, so the layout's scale is multiplied in here. The
        // trigger's radius below is given in the node's own units instead.
        floe.coverRadius = kind.radius * size * layout.scale;
        floe.meshTransform = &node.addChild("Mesh").setScale(Vec3(1, layout.floeHeight, 1) * size);
        floe.meshTransform->add<MeshRenderer>(shapes[i % SHAPES]);
        // The offset lifts the trigger from the water back to the height of the track, y = 0. The
        // largest berg of the floating layout gets a radius of 0.6 * 2.6 + 1.6 = 3.16.
        auto& trigger = node.add<SphereCollider>(0.6f * kind.radius * size + clearing, Vec3(0, SEA_DEPTH, 0));
        trigger.hearsOnly = VirtualPlatform::TAG;  // the many floes overlap, and need not meet one another
    }
    return floes;
}

// The field begins some way ahead. These lie around the start, too low to hide the track.
void addHomeFloes(Node& parent, const SeaLayout& layout) {
    Mesh floes;
    // Rows are 1.1 apart before scaling and stop short of the field: 19 floes at scale 1, the last
    // step at 19.8, but only 7 at scale 3.
    for (int i = 0; float(i) * 1.1f * layout.scale < Theme3IceFactory::START_Z; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // The remainder scatters the floes without a random draw, and the last factor widens the
        // scatter over the first nine. Floe 0 lies 2.3 from the middle, floe 9 lies 5.81.
        const float away = 2.3f + float(i * 5 % 7) * 0.13f * float(std::min(i, 9));
        const Mesh floe = i % 3 == 1 ? driftIceMesh(i, SMALL.radius) : floeMesh(i, MEDIUM.radius);
        floes.add(floe.placed({side * away, 0, 0.5f + 1.1f * float(i)}, {0, 77 * i, 0}));
    }
    addFloating(parent, "HomeFloes", layout).add<MeshRenderer>(floes);
}

Theme3IceFactory& buildField(Node& parent, const SeaLayout& layout) {
    Node& node = parent.addChild("IceField");
    auto& field = node.add<Theme3IceFactory>();
    field.renderRangeX = layout.band.x;
    field.renderRangeZ = layout.band.y;
    // Only the large kind gets the clearing, as the others are too low to hide the track.
    field.largeIces = buildFloes(node, layout, LARGE, layout.bergClearing);
    field.mediumIces = buildFloes(node, layout, MEDIUM, 0);
    field.smallIces = buildFloes(node, layout, SMALL, 0);
    return field;
}

// The emitter follows the camera, but flakes already in the air stay in the world and don't swing
// along with it. At 110 a second for 3.5 seconds about 385 are alive, which fits under the limit
// of 420.
ParticleSystem& addSnow(Node& parent, Camera& camera, const SeaLayout& layout) {
    Node& follower = parent.addChild("SnowFollower").setScale(layout.scale);
    follower.add<Follower>(camera.node());
    return follower.addChild("Snow")
        .setLocalPosition(layout.snowCentre)
        .setLocalAngles({80, 70, 0})
        .add<ParticleSystem>(ParticleSettings{.picture = Picture::load("worlds/ice/snow"),
                                              .prewarm = true,
                                              .maxParticles = 420,
                                              .space = ParticleSpace::World,
                                              .rate = 110,
                                              .shape = EmitterShape::Box,
                                              .box = {19, 12, 5},
                                              .lifetime = 3.5f,
                                              .speed = {0.5f, 1},
                                              .size = {0.035f, 0.085f},
                                              .startColor = Color::white().withAlpha(0.85f),
                                              .otherStartColor = hex(0xC8E4FF, 0.5f),
                                              .colorOverLife = Gradient::fadeInOut()});
}

// The lower rockets would burst under water.
void liftFirework(const Node& firework) {
    for (const auto& rocket : firework.children()) {
        if (rocket->localPosition().y < 10) rocket->translate({0, 28, 0});
    }
}

// The director is added after what it drives, which is then ready for it.
template <class Director>
Director& buildWorld(Node& root, Camera& camera, const SeaLayout& layout) {
    Node& world = root.addChild("IceSea");
    IceSky& sky = buildIceSky(world, camera, seaMesh(layout.brash), layout.scale);
    // Gives the first fade a light to start from. The ambient colour is set apart, because `show`
    // leaves it alone.
    sky.show(LIGHTS[0]);
    sky.lighting->light.ambient = LIGHTS[0].ambient;
    addHomeFloes(world, layout);
    // Changes the game controller's own firework, so the controller has to exist before the world
    // is built.
    liftFirework(GameController::instance->fxFirework->node());
    Theme3IceFactory& field = buildField(world, layout);

    auto& director = world.add<Director>();
    director.prefabPlatform = buildIcePlatform;
    director.iceFactory = &field;
    director.lighting = sky.lighting;
    // In the order of `LIGHTS`, so that one index means the same light here and in the callback
    // below.
    for (const PolarLight& light : LIGHTS) director.ambientColors.push_back(light.ambient);
    // The index is used unchecked and has to lie within `LIGHTS`. The sky is held by reference and
    // must live as long as the director may call this.
    director.onLightChange = [&sky](int index, float time) { sky.fadeTo(LIGHTS[index], time); };
    director.particleSnow = addSnow(world, camera, layout);
    director.soundEnterGate = world.addChild("SoundEnterGate").add<AudioSource>("gate");
    Node& gates = world.addChild("Gates");
    const Mesh crystals = crystalRingMesh(1.9f);
    director.completionGates = {&buildWheelGate(gates, crystals, hex(0xE4FAFF)),
                                &buildWheelGate(gates, crystals, hex(0xFFC4F0)),
                                &buildHexagonGate(gates, hex(0x48D8FF))};
    return director;
}

}  // namespace

// Expects the game mode to be set already, since that decides the layout.
Theme3Director& buildIceSea(Node& root, const RollingScene& run) {
    const SeaLayout& layout = GameController::mode() == GameMode::ZigZag ? ZIGZAG : FLOATING;
    auto& director = buildWorld<Theme3Director>(root, run.camera, layout);
    director.materialNormal = std::make_shared<Material>(iceBlockMaterial());
    director.materialInvisible = std::make_shared<Material>(Material{.selfLit = 1, .fogged = false});
    director.runner = &run.player.node();  // unlike the runner's own node, it changes lanes
    director.platformDestroyer = &run.platformDestroyer;
    // Asks the player for its character at each call, so a character exchanged later is followed
    // too.
    addSplash(director.node(), layout.scale, [&player = run.player] { return player.character->node().position(); });
    return director;
}

// Uses the hop layout whatever the mode, and takes its two points from the scene's runner and
// recycle point.
Theme3DirectorHop& buildIceSeaHop(Node& root, const HopScene& run) {
    auto& director = buildWorld<Theme3DirectorHop>(root, run.camera, HOP);
    director.renderPoint = &run.runner;
    director.recyclePoint = &run.recyclePoint;

    Node& ball = run.controller.ball->node();
    // Here it flies over the dark water instead of rolling on white ice, and the night's light would lose it.
    ball.forEach<MeshRenderer>(
        [](MeshRenderer& part) { part.material().selfLit = std::max(part.material().selfLit, 0.8f); });
    // `ball` is a reference to the scene's node, so the capture stays valid after this function
    // returns, for as long as that node exists.
    addSplash(director.node(), HOP.scale, [&ball] { return ball.position(); });
    return director;
}
