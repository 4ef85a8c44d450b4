/*
 * Builds what both galaxies share from a `GalaxyLook`. `wireGalaxy` is the entry: it fills the
 * director's assets with one `GradientPack` per colour pack, chooses the platforms or the zigzag
 * path, and adds the world bend and the dust. Gates are made at once, while landscapes and
 * platforms are handed over as factories that run later. Many choices depend on
 * `currentTrackFamily()` at build time, so the run must exist first.
 */
#include "worlds/galaxy/galaxy_view.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "gameplay/run/game_controller.h"
#include "worlds/galaxy/theme1_floating_platform.h"
#include "worlds/pack/pack_world_view.h"
#include "worlds/scenery/curve_controller.h"
#include "worlds/scenery/galaxy_particle.h"
#include "worlds/scenery/motion.h"

namespace {

// Above the orders 1 to 3 that the galaxies' `decorate` functions use, so stars and halos stay
// behind the planet and the moon although they are added later.
constexpr int PLANET_ORDER = 6;
constexpr int DUST_ORDER = -30;  // beneath every platform

// For example, the folder `worlds/dark`, the pack `amethyst` and the picture `planet` give
// `worlds/dark/amethyst/planet`.
std::string pictureOf(const GalaxyLook& look, const GalaxyPack& pack, const char* picture) {
    return look.folder + "/" + pack.name + "/" + picture;
}

ThemeLandscape& buildGalaxyLandscape(Node& parent, const GalaxyLook& look, const GalaxyPack& pack) {
    auto& landscape = buildLandscape(parent, pictureOf(look, pack, "sky"));
    const std::string picture = pictureOf(look, pack, "planet");
    Node& planet =
        addLayer(landscape, {picture, pack.planetPosition, pack.planetWidth, PLANET_ORDER, look.distant}).node();
    planet.add<Sway>(Vec3(0.03f, 0.1f, 0), 11);
    addBeatZoom(landscape, planet, 1.035f).listenOnPerfect = true;
    // The moon takes the pack's light dimmed by `distant`, whereas the planet's picture is tinted
    // by `distant` alone.
    const Color moonlight = pack.light * look.distant;
    Node& moon = addLayer(landscape, {look.folder + "/moon", pack.moonPosition, 76, PLANET_ORDER, moonlight}).node();
    moon.add<Sway>(Vec3(0.08f, -0.06f, 0), 8);
    look.decorate(landscape, pack);
    return landscape;
}

GradientPack buildPack(Node& gates, const GalaxyLook& look, const GalaxyPack& pack) {
    GradientPack built{.platformColor = pack.platform, .completionGate = &look.buildGate(gates, pack.gate)};
    // Captures copies, because the look is a temporary in the functions that call `wireGalaxy` and
    // would be gone when a landscape is built.
    built.prefabLandscape = [look, pack](Node& parent) -> ThemeLandscape& {
        return buildGalaxyLandscape(parent, look, pack);
    };
    if (currentTrackFamily() == TrackFamily::ZigZag) built.bgFx = Picture::load(pictureOf(look, pack, "wave"));
    if (GameModeInfo::isModeInvisible(GameController::mode())) {
        // Only the glow is replaced; the platform's other colours stay as the pack has them.
        built.platformColor.glow = look.ghost.value_or(pack.platform.glow);
    }
    return built;
}

// Its +z points away from the camera: ahead or, under the zigzag mode's steep camera, into the depth below the path.
Node& addDustSource(Node& parent, Camera& camera) {
    Node& follower = parent.addChild("DustFollower");
    // The dust hangs below a node that follows the camera, not below the camera itself, so it
    // stays in the galaxy's own tree.
    follower.add<Follower>(camera.node());
    Node& source = follower.addChild("SpaceDust");
    if (currentTrackFamily() == TrackFamily::ZigZag) {
        // Turning by 90 degrees about x points +z downwards, into the depth that this camera looks
        // into.
        return source.setLocalPosition({0, -16, 5}).setLocalAngles({90, 0, 0}).setScale(0.45f);
    }
    const float scale = currentTrackFamily() == TrackFamily::Hop ? 3 : 1;
    // Offset and scale grow together: for Hop the source sits at (0, -12, 78) with three times the
    // size, which keeps its proportions as seen from the camera.
    return source.setLocalPosition(Vec3(0, -4, 26) * scale).setScale(scale);
}

// At 36 stars a second that live 4 seconds, about 144 are in the air at once. World space leaves
// them where they were emitted while the source moves on, and the negative speed sends them
// against +z, towards the camera. They do not play on their own; the director gets them as
// `particleStar`.
ParticleSystem& addStarDust(Node& source, const GalaxyLook& look) {
    const bool isSeenFromAbove = currentTrackFamily() == TrackFamily::ZigZag;
    auto& stars =
        source.add<ParticleSystem>(ParticleSettings{.picture = Picture::load("worlds/galaxy/star"),
                                                    .sortingOrder = DUST_ORDER,
                                                    .playOnEnable = false,
                                                    .space = ParticleSpace::World,
                                                    .rate = 36,
                                                    .shape = EmitterShape::Box,
                                                    .box = isSeenFromAbove ? Vec3(44, 44, 24) : Vec3(14, 18, 24),
                                                    .lifetime = 4,
                                                    .speed = {-2.5f, -1},
                                                    .size = {0.06f, 0.16f},
                                                    .startColor = look.dust,
                                                    .otherStartColor = look.otherDust,
                                                    .colorOverLife = Gradient::fadeInOut(),
                                                    .stretch = 0.1f});
    // Dust is free of the track, so it is left out of the world's bend.
    stars.bends = false;
    return stars;
}

// Larger motes that drift by on either side of the track, before the run starts too.
void addMotes(Node& source, const GalaxyLook& look) {
    auto& motes = source.addChild("Motes").add<GalaxyParticle>();
    for (const std::string& picture : look.dustPictures) {
        // The picture is loaded once, when the factory is made, and each mote then reuses it.
        motes.prefabs.emplace_back([picture = Picture::load(picture)](Node& parent) -> SpriteRenderer& {
            auto& sprite = parent.addChild("Mote").add<SpriteRenderer>(picture, DUST_ORDER);
            sprite.setSize(Vec2(1));
            sprite.bends = false;
            return sprite;
        });
    }
    motes.playOnAwake = motes.fadeInOut = true;
    motes.radius = {7, 8};
    motes.thickness = {4.5f, 4};
    // Six seconds at three motes a second keep about 18 alive.
    motes.lifetime = 6;
    motes.rateOverTime = 3;
    // Makes size, speed and rotation use their ranges as lower and upper bounds. The rotation
    // range spans zero, so motes turn either way.
    motes.sizeType = motes.speedType = motes.rotationOverTimeType = ConstantRangeType::RandomBetweenTwoConstants;
    motes.sizeRange = {0.25f, 0.6f};
    motes.spRange = {2.5f, 3.8f};
    motes.ROTRange = {-50, 50};
    motes.colorType = ColorRangeType::RandomBetweenTwoColors;
    motes.startColor1 = look.dust.withAlpha(0.55f);
    motes.startColor2 = look.otherDust.withAlpha(0.3f);
}

}  // namespace

void wireGalaxy(Theme1Director& director, Camera& camera, const GalaxyLook& look) {
    Node& node = director.node();
    GameModeAssetFactory& assets = wirePackDirector(director);
    Node& gates = node.addChild("Gates");
    // Each pack builds its own gate below `gates`, so the order of the packs in the look is also
    // the order of `colorPacks`.
    for (const GalaxyPack& pack : look.packs) assets.colorPacks.push_back(buildPack(gates, look, pack));
    if (currentTrackFamily() == TrackFamily::ZigZag) {
        useZigZagPath(assets, look.perfectPoint);
    } else {
        // Copies the folder and the colour for the same reason as the landscape factory: it runs
        // after `look` may be gone.
        assets.prefabPlatform = [skin = look.folder, point = look.perfectPoint](Node& parent) -> VirtualPlatform& {
            return buildTheme1FloatingPlatform(parent, skin, point);
        };
    }

    // The bend must exist before the `CurveController`, which is constructed with it.
    auto& bend = node.add<WorldBend>();
    if (currentTrackFamily() == TrackFamily::Hop) {
        bend.strength /= 3;  // its track reaches three times as far
        bend.start = 18;     // the platform that is aimed at must be drawn where it is
    }
    director.curveController = node.add<CurveController>(bend);

    Node& dust = addDustSource(node, camera);
    director.particleStar = addStarDust(dust, look);
    addMotes(dust, look);
}

Vec2 scatteredPlace(int index, Rect area) {
    const Vec2 even = float(index + 1) * Vec2(0.7548777f, 0.5698403f);
    const Vec2 jitter = 0.05f * glm::sin(float(index * index) * Vec2(12.9f, 78.2f));
    return area.min + glm::fract(even + jitter) * area.size();
}
