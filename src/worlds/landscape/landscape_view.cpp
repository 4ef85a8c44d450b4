/*
 * Turns a LandscapeLook into a playable world. wireLandscape gives the asset factory one
 * GradientPack for each pack, with its own gate and a callback that builds the scenery on demand,
 * then picks the platform builder by track family and adds fog and fireflies that follow the
 * camera. Depth in the scenery is all sorting order: the heavens take 1 to 5, and the land 7 to 27
 * with the landmark among its bands. The track family is read while building, so the run must have
 * set it beforehand.
 */
#include "worlds/landscape/landscape_view.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "gameplay/track/zigzag_platform.h"
#include "worlds/gates/gate_view.h"
#include "worlds/landscape/theme4_floating_platform.h"
#include "worlds/pack/pack_world_view.h"
#include "worlds/scenery/motion.h"
#include "worlds/scenery/scenery_view.h"

namespace {

constexpr int LAND_ORDER = 7;        // of the horizon; the nearest land comes 20 later
constexpr int PARTICLE_ORDER = -30;  // beneath every platform
constexpr int ORNAMENT_ORDER = FloatingPlatform::GATE_MIDDLE_ORDER + 3;  // just beneath the perfect points

/// A border that runs along a zigzag leg, however long that is laid.
class LegOrnament : public SpriteRenderer {
public:
    // The fill is held by reference and must outlive the ornament, which is why wireLandscape
    // hangs the ornament under the fill's own node.
    LegOrnament(const SpriteRenderer& fill, std::string_view picture)
        : SpriteRenderer(picture, ORNAMENT_ORDER), fill_(fill) {
        pixelsPerUnit = 170;
        tiled = true;
        setAlpha(0.6f);
    }

    // Copies the fill's length every frame, so the border follows a leg that is resized after it
    // was built. The width stays the picture's own: 85 pixels at 170 per unit would give 0.5.
    // Tiling repeats the pattern along the length instead of stretching it.
    void lateUpdate() override { setSize({picture().size().x / pixelsPerUnit, fill_.size().y}); }

private:
    const SpriteRenderer& fill_;
};

int orderAt(float nearness) {
    // Rounds to whole steps: nearness 0.45 gives 7 + 9 = 16. Layers less than 0.05 apart may land
    // on the same order.
    return LAND_ORDER + int(std::lround(20 * nearness));
}

// All sway together, the nearer the further, as if the eye were drifting.
void addParallax(Node& node, float nearness) {
    // The reach grows from 0.04 at the horizon to 0.34 at nearness 1. All layers must share the
    // 19, or they would drift out of step.
    node.add<Sway>(Vec3(0.04f + 0.3f * nearness, 0, 0), 19);
}

void addHeavens(ThemeLandscapeDecorating& landscape, const LandscapeLook& look, const LandscapePack& pack) {
    const Color starlight = Color::white().withAlpha(pack.stars);
    // A pack without stars, such as the arch, gets no layer at all rather than a transparent one.
    if (pack.stars > 0) addLayer(landscape, {"worlds/landscape/stars", {0, 450}, 960, 1, starlight});
    addLayer(landscape, {"fx/glow", pack.orbPosition, 2.6f * pack.orbWidth, 2, pack.light.withAlpha(0.55f)});
    // Has the orb's own place and width but lies one order beneath it, so the orb covers its
    // middle.
    const LandscapeLayer halo{"worlds/galaxy/ripple", pack.orbPosition, pack.orbWidth, 3, pack.light.withAlpha(0.35f)};
    addBeatRipple(landscape, halo, 1.5f).listenOnPerfect = true;
    addLayer(landscape, {look.folder + "/orb", pack.orbPosition, pack.orbWidth, 4, pack.light});
    const Color cloud = mix(pack.far, pack.fog, 0.35f).withAlpha(0.7f);
    addLayer(landscape, {"worlds/landscape/clouds", {0, 360}, 1120, 5, cloud}).node().add<Sway>(Vec3(0.7f, 0, 0), 53);
}

void addLand(ThemeLandscapeDecorating& landscape, const LandscapeLook& look, const LandscapePack& pack) {
    for (const LandscapeBand& band : look.bands) {
        // The pictures are grey, so the tint alone gives the depth: nearness 0 takes the pack's
        // far colour, 1 its near colour, and the bands between a blend.
        SpriteRenderer& sprite = addLayer(landscape, {look.folder + "/" + band.picture, band.position, band.width,
                                                      orderAt(band.nearness), mix(pack.far, pack.near, band.nearness)});
        sprite.flipX = band.isMirrored;
        addParallax(sprite.node(), band.nearness);
    }
}

void addLandmark(ThemeLandscapeDecorating& landscape, const LandscapeLook& look, const LandscapePack& pack) {
    const std::string folder = look.folder + "/" + pack.name;
    const float nearness = look.landmarkNearness;
    const int order = orderAt(nearness);
    // Shaded 0.2 nearer than it stands, so that it stands out from the land around it: at nearness
    // 0.25 the blend is 0.45. Order and sway keep the true nearness.
    const Color shade = mix(pack.far, pack.near, nearness + 0.2f);
    addParallax(addLayer(landscape, {folder + "/landmark", pack.landmarkPosition, 384, order, shade}).node(), nearness);
    // The lights are a separate layer over the landmark. They need the same place, width and sway,
    // or they would slide off its windows as it moves.
    auto& lights = addBeatFade(landscape, {{folder + "/lights", pack.landmarkPosition, 384, order + 1, pack.spark}});
    lights.startAlpha = 0.55f;
    addParallax(lights.node(), nearness);
}

ThemeLandscape& buildScenery(Node& parent, const LandscapeLook& look, const LandscapePack& pack) {
    auto& landscape = buildLandscape(parent, look.folder + "/" + pack.name + "/sky");
    addHeavens(landscape, look, pack);
    addLand(landscape, look, pack);
    addLandmark(landscape, look, pack);
    return landscape;
}

GradientPack buildPack(Node& gates, const LandscapeLook& look, const LandscapePack& pack) {
    CompletionGateFading& gate = buildFadingGate(gates, pack.spark);
    ParticleSettings& rings = gate.particle1->settings;
    // The gate's own rings are restyled here, once for each pack, so changes to these settings do
    // not reach the gates of other packs.
    rings.picture = Picture::load(look.folder + "/gate");
    rings.picture.warmUp();
    rings.size = 4.6f;
    rings.spin = 20;
    rings.rate = 2.5f;
    rings.speed = 1.2f;
    // The callback runs long after this call, so it captures `look` and `pack` by value; the
    // callers pass a temporary look. The copy still only views the band table, which therefore has
    // to be static data.
    return {
        .prefabLandscape = [look, pack](Node& parent) -> ThemeLandscape& { return buildScenery(parent, look, pack); },
        .bgFx = Picture::load("worlds/landscape/wave"),
        .fogColor = pack.fog.withAlpha(0.2f),
        .starColor = pack.spark,
        .platformColor = pack.platform,
        .completionGate = &gate};
}

// The air that the run passes through: beneath the track and, except under the zigzag mode's steep camera, far ahead.
Node& addAir(Node& parent, Camera& camera) {
    // The scale sits on the follower, so it stretches the centre's offset as well: in the hop mode
    // (0, -8, 17) becomes (0, -24, 51).
    Node& follower = parent.addChild("Air").setScale(currentTrackFamily() == TrackFamily::Hop ? 3 : 1);
    follower.add<Follower>(camera.node());
    const bool isSeenFromAbove = currentTrackFamily() == TrackFamily::ZigZag;
    return follower.addChild("Centre").setLocalPosition(isSeenFromAbove ? Vec3(0, -13, 8) : Vec3(0, -8, 17));
}

ParticleSystem& addFog(Node& air) {
    // About 1.8 × 6 = 11 puffs live at once, just within the limit of 12; raise the limit along
    // with the rate or lifetime. World space leaves the puffs where they were born while the
    // camera moves on.
    return air.addChild("Fog").add<ParticleSystem>(ParticleSettings{.picture = Picture::load("worlds/landscape/mist"),
                                                                    .sortingOrder = PARTICLE_ORDER - 1,
                                                                    .playOnEnable = false,
                                                                    .maxParticles = 12,
                                                                    .space = ParticleSpace::World,
                                                                    .rate = 1.8f,
                                                                    .shape = EmitterShape::Box,
                                                                    .box = {14, 5, 12},
                                                                    .lifetime = 6,
                                                                    .speed = {-0.5f, -0.2f},
                                                                    .size = {6, 9},
                                                                    .startColor = Color::white().withAlpha(0.1f),
                                                                    .colorOverLife = Gradient::fadeInOut(0.4f)});
}

ParticleSystem& addFireflies(Node& air) {
    // With 20 a second living 4 to 6 seconds, 80 to 120 are in the air. The size curve swells
    // twice in a lifetime, which makes them twinkle. No start colour is given, since the director
    // sets it from the pack's `starColor`.
    return air.addChild("Fireflies")
        .add<ParticleSystem>(
            ParticleSettings{.picture = Picture::load("worlds/landscape/firefly"),
                             .additive = true,
                             .sortingOrder = PARTICLE_ORDER,
                             .playOnEnable = false,
                             .space = ParticleSpace::World,
                             .rate = 20,
                             .shape = EmitterShape::Box,
                             .box = {15, 11, 22},
                             .lifetime = {4, 6},
                             .speed = {-0.6f, 0},
                             .size = {0.15f, 0.36f},
                             .gravity = {0, 0.08f, 0},
                             .sizeOverLife = Curve::smooth({{0, 0.6f}, {0.3f, 1}, {0.5f, 0.6f}, {0.7f, 1}}),
                             .colorOverLife = Gradient::fadeInOut()});
}

}  // namespace

void wireLandscape(LandscapeDirector& director, Camera& camera, const LandscapeLook& look) {
    Node& node = director.node();
    GameModeAssetFactory& assets = wirePackDirector(director);
    Node& gates = node.addChild("Gates");
    // Keeps the order of the table, because the director addresses packs by index.
    for (const LandscapePack& pack : look.packs) assets.colorPacks.push_back(buildPack(gates, look, pack));
    if (currentTrackFamily() == TrackFamily::ZigZag) {
        useZigZagPath(assets, Color::white());
        // Wraps the builder already in the factory. `plain` copies it before the field is
        // overwritten; a reference would make the new builder call itself. The cast holds only
        // while the wrapped builder makes a ZigZagPlatform, so this must stay in the zigzag
        // branch.
        assets.prefabPlatform = [plain = assets.prefabPlatform, skin = look.folder](Node& parent) -> VirtualPlatform& {
            auto& leg = static_cast<ZigZagPlatform&>(plain(parent));
            leg.fill->node().addChild("Ornament").add<LegOrnament>(*leg.fill, skin + "/ornament_border");
            return leg;
        };
    } else {
        assets.prefabPlatform = [skin = look.folder](Node& parent) -> VirtualPlatform& {
            return buildTheme4FloatingPlatform(parent, skin);
        };
    }
    // Both systems hang under one node that follows the camera, and neither plays on its own when
    // enabled. The director reaches them through these two fields to tint them.
    Node& air = addAir(node, camera);
    director.particleFog = addFog(air);
    director.particleStar = addFireflies(air);
}
