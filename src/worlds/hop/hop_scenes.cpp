/*
 * Puts together the hop mode's four scenes. Each builds the hop scene first, because the world
 * around it needs its camera or the scene itself. In the three skinned worlds the director that
 * comes back then has its colour packs painted with pad surfaces, and the two galaxies also get a
 * grid and streaks that move with the runner. The ice world uses blocks for pads and paints
 * nothing.
 */
#include "worlds/hop/hop_scenes.h"

#include "core/game_setting.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/effects/bursts.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/grid_moving.h"
#include "gameplay/hop/hop_scene.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/platform_hop_view.h"
#include "platform/palette.h"
#include "worlds/galaxy/galaxy_directors.h"
#include "worlds/galaxy/galaxy_worlds.h"
#include "worlds/hop/hop_surface.h"
#include "worlds/ice/ice_meshes.h"
#include "worlds/ice/ice_world.h"
#include "worlds/landscape/landscape_directors.h"
#include "worlds/landscape/landscape_worlds.h"

namespace {

HopScene buildSkinnedHopScene(Node& root, Color marker) {
    // The marker is captured by value, so the pad builder stays valid after this function has
    // returned.
    return buildHopScene(root, [marker](Node& parent) -> PlatformHop& { return buildPlatformHop(parent, marker); });
}

PlatformHop& buildIcePad(Node& parent) {
    auto& platform = parent.addChild("Platform").add<Theme3PlatformHop>();
    Node& square = wirePlatformHop(platform, ICE_PERFECT_POINT);
    square.addChild("Block").setScale({1, 3, 1}).add<MeshRenderer>(iceBlockMesh(), iceBlockMaterial());
    return platform;
}

void paintSurfaces(PackDirector& director, HopTrim trim) {
    // The packs are taken by reference because the painted surface is stored in them. The director
    // must already have its hop assets.
    for (GradientPack& pack : director.hopAssets->colorPacks)
        pack.hopSurface = paintHopSurface(pack.platformColor, trim);
}

// A floor of light far below the track, which fades out to the sides and ahead.
void addGrid(Node& runner, Color color) {
    constexpr Vec2 SIZE{70, 90};
    constexpr float CELL = 5;
    // The fade is kept in the vertices, so the plane needs inner ones, here every 7 by 5 units. In
    // the middle at half the length the alpha is 1 * 0.5 * 0.5 = 0.25, and at the sides it is 0.
    Mesh floor = Mesh::plane(SIZE, 10, 18);
    for (MeshVertex& vertex : floor.vertices) {
        vertex.color.a = (1 - std::abs(2 * vertex.uv.x - 1)) * (1 - vertex.uv.y) * (1 - vertex.uv.y);
    }
    // The middle lies 90 / 2 - 4 = 41 units ahead, so a centred plane reaches from 4 behind the
    // runner to 86 before it.
    Node& node = runner.addChild("Grid").setLocalPosition({0, -9, SIZE.y / 2 - 4});
    const Material lines{
        .color = color, .texture = Picture::load("hop/grid"), .tiling = SIZE / CELL, .selfLit = 1, .transparent = true};
    auto& renderer = node.add<MeshRenderer>(floor, lines);
    renderer.sortingOrder = -30;
    auto& grid = node.add<GridMoving>();
    // The pointer must go to the renderer's material, because `lines` is gone once this function
    // returns.
    grid.material = &renderer.material();
    grid.speed = {0, 1};
}

// Lines of light that rush past on both sides once the ball is under way.
void addStreaks(const HopScene& scene, Color color) {
    // With the setting off no emitter is made and the controller's streakPs is left as it was.
    if (!GameSetting::spaceDustFx()) return;
    const ParticleSettings streaks{.picture = Picture::load("fx/glow"),
                                   .sortingOrder = -25,
                                   .playOnEnable = false,
                                   .maxParticles = 48,
                                   .rate = 22,
                                   .radius = 17,
                                   .thickness = 0.4f,
                                   .lifetime = 1.3f,
                                   .speed = {38, 50},
                                   .size = {0.16f, 0.3f},
                                   .startColor = color,
                                   .colorOverLife = Gradient::fadeInOut(),
                                   .stretch = 0.12f};
    // About 22 * 1.3 = 29 streaks are alive at once, within the limit of 48. The emitter sits 55
    // units ahead and is turned round, so they fly back past the runner.
    scene.controller.streakPs = &addParticles(scene.runner, "Streaks", streaks);
    scene.controller.streakPs->node().setLocalPosition({0, 3, 55}).setLocalAngles({0, 180, 0});
}

}  // namespace

void buildHopTheme1Scene(Node& root) {
    const HopScene scene = buildSkinnedHopScene(root, Color::white());
    paintSurfaces(buildDarkGalaxy(root, scene.camera), HopTrim::Plain);
    addGrid(scene.runner, palette::quiet.withAlpha(0.6f));
    addStreaks(scene, palette::text.withAlpha(0.7f));
}

void buildHopTheme2Scene(Node& root) {
    const HopScene scene = buildSkinnedHopScene(root, Color::hex(0x3A17B8));
    paintSurfaces(buildLightGalaxy(root, scene.camera), HopTrim::Plain);
    addGrid(scene.runner, Color::white());
    addStreaks(scene, Color::white());
}

void buildHopTheme3Scene(Node& root) {
    buildIceSeaHop(root, buildHopScene(root, buildIcePad));
}

void buildHopTheme4Scene(Node& root) {
    const HopScene scene = buildSkinnedHopScene(root, Color::white());
    paintSurfaces(buildFantasyLandscape(root, scene.camera), HopTrim::Ornamented);
}
