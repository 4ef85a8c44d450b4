/*
 * Builds small scenes from coloured sprites, meshes, trails and particles, renders them and checks
 * the colour at chosen pixels. The fixture puts a camera at the origin, looking along +z, so that
 * a thing at x = y = 0 lands on the middle pixel. A change to the scene shows only in a picture
 * taken after it. Most colours are pure channels, so a sum or a blend tells which parts went into
 * it.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/motion.h"
#include "engine/tween/tween.h"
#include "support/render_stage.h"

namespace {

constexpr Color RED = Color::hex(0xff0000);
constexpr Color GREEN = Color::hex(0x00ff00);
constexpr Color BLUE = Color::hex(0x0000ff);
constexpr Vec2 MIDDLE{100, 100};

class WorldDrawing : public RenderStage {
public:
    static Node& at(Vec3 position) { return root().addChild("Thing").setLocalPosition(position); }

    static SpriteRenderer& square(Vec3 position, Color color, int order = 0) {
        auto& sprite = at(position).add<SpriteRenderer>(Picture(), order);
        sprite.setSize({2, 2});
        sprite.setColor(color);
        return sprite;
    }

    Vec2 onScreen(Vec3 point) const { return camera.worldToScreen(point); }

    // at() needs root(), which works here because the base class is constructed before this
    // member.
    Camera& camera = at({0, 0, 0}).add<Camera>();
};

TEST_F(WorldDrawing, SpritesSortByOrderThenDistanceAndOnlySolidsHideThem) {
    square({0, 0, 5}, RED);
    auto& distant = square({0, 0, 8}, GREEN);
    shoot();
    EXPECT_TRUE(shows(MIDDLE, 0xff0000));

    distant.sortingOrder = 1;
    // Adding keeps what lies beneath: red ff0000 plus green 00ff00 gives ffff00. The higher order
    // puts the farther sprite on top, and both still go out in one draw call.
    distant.additive = true;
    shoot();
    EXPECT_TRUE(shows(MIDDLE, 0xffff00));
    EXPECT_EQ(window.draw(), 1);

    // The opaque box stands at 6, between the sprites: it hides the green at 8 in spite of its
    // order, while the red at 5 stays in front.
    auto& wall = at({0, 0, 6}).add<MeshRenderer>(Mesh::box(Vec3(1)), Material{.color = BLUE, .selfLit = 1});
    shoot();
    EXPECT_TRUE(shows(MIDDLE, 0xff0000));

    // Half transparent, the wall no longer hides by depth but is sorted with the sprites: the red
    // at 5 covers it, and the green of order 1 is added last.
    wall.setAlpha(0.5f);
    shoot();
    EXPECT_TRUE(shows(MIDDLE, 0xffff00));
}

TEST_F(WorldDrawing, CamerasAndOverlaysStackAndKeepToTheirLayers) {
    camera.layers = layerMask(0);
    auto& other = at({0, 0, 0}).add<Camera>();
    other.orthographic = true;
    other.layers = layerMask(3);
    other.order = -1;
    other.clearColor = BLUE;
    // Nearer and of a higher order than the red, yet the red wins in the middle: sprite orders
    // count within one camera, and the camera of order -1 draws first.
    square({0, 0, 1}, GREEN, 9).node().setLayer(3).setScale(3);
    square({0, 0, 9}, RED);
    const Painting canvas([](Painter& painter) { painter.picture({}, {{50, 50}, {60, 60}}); });
    shoot();
    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_TRUE(shows(MIDDLE, 0xff0000));
    EXPECT_TRUE(shows({45, 45}, 0x00ff00));
    EXPECT_TRUE(shows({55, 55}, 0xffffff));
    EXPECT_TRUE(shows({35, 35}, 0x0000ff));

    other.order = Overlay::FIRST_ORDER + 1;
    shoot();
    EXPECT_TRUE(shows({55, 55}, 0x00ff00));
}

TEST_F(WorldDrawing, ScreenPointsAgreeWithWhatIsDrawn) {
    camera.node().setLocalPosition({1, 3, -4}).setLocalAngles({21, 10, 5});
    const Vec3 point = camera.screenToWorld({160, 30}, 20);
    EXPECT_LT(glm::distance(camera.worldToScreen(point), Vec3(160, 30, 20)), 0.01f);
    square(point, RED).billboard = true;
    shoot();
    EXPECT_TRUE(shows({167, 37}, 0xff0000));
    EXPECT_TRUE(shows({171, 30}, 0));
}

TEST_F(WorldDrawing, EveryPrimitiveShowsItsOutsideToTheLightAndTheFog) {
    auto& lighting = root().add<Lighting>();
    lighting.light = {.ambient = BLUE, .sun = RED, .direction = {0, 0, 1}};
    const Mesh triangle = Mesh().addTriangle({-1, -1, 0}, {1, -1, 0}, {0, 1, 0});
    auto& renderer = at({0, 0, 5}).add<MeshRenderer>(triangle);
    for (const Mesh& mesh :
         {triangle, Mesh::sphere(1), Mesh::sphere(1).faceted(), Mesh::box(Vec3(1), 3),
          Mesh::box(Vec3(1)).placed(Vec3(0), {0, 90, 0}, {-1, 1, 1}), Mesh::cylinder(1, 1), Mesh::cone(0.3f, 3),
          Mesh::torus(1, 0.5f), Mesh::quad({1, 1}), Mesh::plane({1, 1}).placed(Vec3(0), {-90, 0, 0})}) {
        renderer.setMesh(mesh);
        // The sign of x flips each round, so meshes are drawn mirrored and unmirrored in turn.
        // Mirroring reverses the winding, and the outside must still be the side that shows.
        renderer.node().setScale({-renderer.node().scale().x, 1, 1});
        shoot();
        // Blue ambient light plus the red sun, shining along +z onto the side that faces the
        // camera, gives ff00ff; a normal turned away would leave only blue.
        EXPECT_TRUE(shows(MIDDLE, 0xff00ff, 12)) << mesh.vertices.size() << " vertices";
    }

    // Fog runs from 0 to 10 and the last mesh is at 5, so half is mixed in: half of ff00ff plus
    // half of 00ff00 is 808080.
    lighting.fog = {GREEN, 0, 10};
    shoot();
    EXPECT_TRUE(shows(MIDDLE, 0x808080));
}

TEST_F(WorldDrawing, EqualMeshesShareADrawCall) {
    for (int i = 0; i < 40; ++i) {
        // Each node gets a mesh built anew and a colour of its own, so the twenty boxes and twenty
        // spheres can share only by equal content.
        at({0, 0, 5 + i}).add<MeshRenderer>(i % 2 ? Mesh::sphere(1) : Mesh::box(Vec3(1))).setColor({0.02f * i, 0, 0});
    }
    runFrames();
    EXPECT_EQ(window.draw(), 2);
}

// Two solids at one depth: the later made shows, whichever of their meshes lies first in memory.
TEST_F(WorldDrawing, OfSolidsAtOneDepthTheLaterMadeShows) {
    const Mesh small = Mesh::quad({2, 2});
    const Mesh large = Mesh::quad({3, 3});
    // These hold the two meshes, and so where they lie, through both cases.
    at({0, 0, 50}).add<MeshRenderer>(small).node().setActive(false);
    at({0, 0, 50}).add<MeshRenderer>(large).node().setActive(false);
    for (const auto& [earlier, later] : {std::pair(&small, &large), std::pair(&large, &small)}) {
        Node& first = at({0, 0, 5});
        first.add<MeshRenderer>(*earlier, Material{.color = RED, .selfLit = 1});
        Node& second = at({0, 0, 5});
        second.add<MeshRenderer>(*later, Material{.color = BLUE, .selfLit = 1});
        shoot();
        EXPECT_TRUE(shows(MIDDLE, 0x0000ff)) << "the later is the " << (later == &small ? "small" : "large") << " one";
        first.destroy();
        second.destroy();
        runFrames();
    }
}

TEST_F(WorldDrawing, ALongSpriteCurvesWithTheBendUnlessItOptsOut) {
    camera.node().setLocalY(4);
    auto& road = square({0, 0, 20}, RED);
    road.setSize({1, 40});
    road.node().setLocalAngles({90, 0, 0});
    auto& bend = root().add<WorldBend>();
    bend.leftRightSize = 40;
    shoot();
    // worldToScreen leaves the bend out, so the test adds the sideways shift itself. Three points
    // are checked, as a strip bent only at its ends would run straight between them.
    for (const float z : {8.0f, 14.0f, 20.0f}) {
        const float shift = 40 * bend.strength * (z - bend.start) * (z - bend.start);
        EXPECT_TRUE(shows(onScreen({shift, 0, z}), 0xff0000)) << z;
    }
    EXPECT_TRUE(shows(onScreen({0, 0, 20}), 0));

    road.bends = false;
    shoot();
    EXPECT_TRUE(shows(onScreen({0, 0, 20}), 0xff0000));
}

TEST_F(WorldDrawing, ABlackHoleSwallowsItsPictureFromTheMiddle) {
    auto& gate = square({0, 0, 2}, RED);
    gate.blackHole = {{.hole = 0.2f, .distortion = 1}};
    shoot();
    EXPECT_TRUE(shows(MIDDLE, 0));
    EXPECT_TRUE(shows(onScreen({0.7f, 0, 2}), 0xff0000));
    gate.blackHole->hole = 0.5f;
    shoot();
    EXPECT_TRUE(shows(onScreen({0.95f, 0, 2}), 0));
}

TEST_F(WorldDrawing, ATrailHasAGapWhereItDidNotEmitAndFadesAway) {
    auto& trail =
        at({-3, 0, 6})
            .add<TrailRenderer>(TrailSettings{.lifetime = 2, .width = 1, .widthOverLength = {}, .colorOverLength = {}});
    // Twenty steps of 0.1 a round take the node from -3 to -1 drawing, to 1 without drawing and to
    // 3 drawing again, hence the looks at -2, 0 and 2.
    for (const bool emitting : {true, false, true}) {
        trail.emitting = emitting;
        for (int i = 0; i < 20; ++i) {
            trail.node().translate({0.1f, 0, 0});
            runFrames();
        }
    }
    shoot();
    EXPECT_TRUE(shows(onScreen({-2, 0, 6}), 0xffffff));
    EXPECT_TRUE(shows(onScreen({0, 0, 6}), 0));
    EXPECT_TRUE(shows(onScreen({2, 0, 6}), 0xffffff));

    trail.emitting = false;
    run(2.1f);
    EXPECT_TRUE(trail.isEmpty());
}

// Between frames, a particle is drawn back along its flight by the part of the frame still to come: one born in the
// latest frame is not there yet, rather than drawn behind its emitter.
TEST_F(WorldDrawing, AParticleBornInTheLatestFrameIsNotDrawnBeforeItsMoment) {
    Node& emitter = at({0, 0, 6}).setLocalAngles({0, 90, 0});  // it emits to the right
    emitter.add<ParticleSystem>(
        ParticleSettings{.loop = false, .burst = 1, .shape = EmitterShape::Box, .box = Vec3(0), .speed = 3, .size = 1});
    runFrames();
    const auto shownAt = [&](float share) {
        // Must stay alive until the capture is done: it sets the share of the frame at which
        // things are drawn.
        const motion::Between between(share);
        shot = window.capture();
        return colorAt(onScreen({0, 0, 6}));
    };
    EXPECT_EQ(shownAt(0.5f), 0u);
    EXPECT_EQ(shownAt(1), 0xffffffu);
}

// A node that leaps leaves neither a wake of particles nor a ribbon along the way it did not travel.
TEST_F(WorldDrawing, ALeapLeavesNoWakeNorRibbon) {
    Node& node = at({-3, 0, 6});
    node.add<TrailRenderer>(TrailSettings{.width = 1, .widthOverLength = {}, .colorOverLength = {}});
    auto& wake = node.add<ParticleSystem>(ParticleSettings{.space = ParticleSpace::World, .rateOverDistance = 4});
    for (int i = 0; i < 10; ++i) {
        node.translate({0.1f, 0, 0});
        runFrames();
    }
    const size_t laid = wake.particles().size();
    // At 4 particles for each unit, a leap of 4 would add 16 if it counted as travel.
    tween::after(0, [&node] { node.translate({4, 0, 0}).cutMotion(); });  // within a frame, as the rules leap
    runFrames();
    EXPECT_EQ(wake.particles().size(), laid);
    for (int i = 0; i < 10; ++i) {
        node.translate({0.1f, 0, 0});
        runFrames();
    }
    wake.clear();
    shoot();
    EXPECT_TRUE(shows(onScreen({-2.5f, 0, 6}), 0xffffff));
    EXPECT_TRUE(shows(onScreen({0, 0, 6}), 0));
    EXPECT_TRUE(shows(onScreen({2.5f, 0, 6}), 0xffffff));
}

TEST_F(WorldDrawing, ATrailFadesWhereItWouldFoldOver) {
    auto& trail =
        at({-2, 2, 6})
            .add<TrailRenderer>(TrailSettings{.lifetime = 2, .width = 1, .widthOverLength = {}, .colorOverLength = {}});
    for (int i = 0; i < 60; ++i) {
        runFrames();
        // Down 3 and up 3 again makes a V with its tip at x = -2 + 30 * 0.06 = -0.2, y = 2 - 30 *
        // 0.1 = -1, where the inside of the ribbon would fold over.
        trail.node().translate({0.06f, i < 30 ? -0.1f : 0.1f, 0});
    }
    shoot();
    EXPECT_TRUE(shows(onScreen({-1.4f, 1, 6}), 0xffffff));
    EXPECT_TRUE(shows(onScreen({-0.2f, -0.95f, 6}), 0, 40));
    EXPECT_TRUE(shows(onScreen({1, 1, 6}), 0xffffff));
}

}  // namespace
