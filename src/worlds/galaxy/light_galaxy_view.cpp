/*
 * Describes the light galaxy and wires it through `wireGalaxy`, like its dark sibling, but gathers
 * the decorations around one sunrise point. After the shared wiring, `buildLightGalaxy` adds two
 * things of its own: rings on the backdrop, kept as `particleBeat`, and a haze for the zigzag
 * mode. Both depend on the running mode's cameras.
 */
#include "core/widgets/fitters.h"
#include "core/widgets/gradient_filter.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "gameplay/effects/magic_rotation.h"
#include "worlds/galaxy/galaxy_view.h"
#include "worlds/galaxy/galaxy_worlds.h"
#include "worlds/gates/gate_view.h"

namespace {

// The fill is white for every pack, so packs differ only in edge and shadow.
constexpr PlatformColor porcelain(uint32_t edge, uint32_t shadow) {
    return {Color::white(), Color::hex(edge), Color::hex(shadow, 0.9f)};
}

// Needs static storage, since the look refers to these packs through a span.
constexpr GalaxyPack PACKS[] = {
    {"peach", porcelain(0xFF7A9C, 0x5B3FC4), Color::hex(0xFFE9DC), Color::hex(0xF0408A), {225, 400}, 290, {-215, 470}},
    {"lagoon", porcelain(0x22C4D8, 0x1F4FB4), Color::hex(0xE2FFF6), Color::hex(0x2F6BF0), {255, 400}, 280, {-200, 380}},
    {"blossom",
     porcelain(0xB46BFF, 0x8E2A92),
     Color::hex(0xFFE4F4),
     Color::hex(0x9046F0),
     {235, 380},
     280,
     {-205, 440}},
    {"honey", porcelain(0xFF9A3C, 0xA63460), Color::hex(0xFFF4D0), Color::hex(0x8A3CE0), {240, 430}, 240, {290, 290}},
};

/// Where the track runs to.
constexpr Vec2 SUNRISE{0, 250};

void decorate(ThemeLandscapeDecorating& landscape, const GalaxyPack& pack) {
    constexpr int STARS = 36;
    const Rect highSky{{-480, 330}, {480, 640}};
    for (int i = 0; i < STARS; ++i) {
        // Stars are plain white and start at place 0 for every pack, so all landscapes of this
        // galaxy share the same star field. Only the light around the sunrise takes the pack's
        // colour.
        const Color tint = Color::white().withAlpha(0.7f);
        addLayer(landscape, {"worlds/galaxy/star", scatteredPlace(i, highSky), float(5 + i % 5), 1, tint});
    }

    // Halo, ripple and glow share one centre, so they read as a single light. The halo turns
    // slowly while it also zooms on the beat.
    Node& halo = addLayer(landscape, {"worlds/light/halo", SUNRISE, 560, 2, pack.light.withAlpha(0.6f)}).node();
    halo.add<MagicRotation>(Vec3(0, 0, 5));
    addBeatZoom(landscape, halo, 1.07f);
    addBeatRipple(landscape, {"worlds/galaxy/ripple", SUNRISE, 280, 3, pack.light.withAlpha(0.8f)}, 2.6f);
    // Of the three beat effects here, only this glow has `listenOnPerfect` switched on.
    addBeatFade(landscape, {{"fx/glow", SUNRISE, 420, 3, pack.light.withAlpha(0.3f)}}).listenOnPerfect = true;
}

// Small rings that open all over the backdrop with every jump.
ParticleSystem& addBeatRings(Node& backdrop) {
    // Rings are emitted by distance travelled and no rate over time is set, so a backdrop at rest
    // opens none. The limit of 30 caps them when it moves far at once. A ring of size 0.6 starts
    // at 0.18, reaches 0.48 after 30% of its life and then grows slowly to full size.
    return backdrop.addChild("BeatRings")
        .add<ParticleSystem>(ParticleSettings{.picture = Picture::load("fx/ring"),
                                              .sortingOrder = 20,
                                              .maxParticles = 30,
                                              .rateOverDistance = 6,
                                              .shape = EmitterShape::Box,
                                              .box = {7, 9, 0},
                                              .lifetime = {0.5f, 0.8f},
                                              .size = {0.25f, 0.6f},
                                              .startColor = Color::white().withAlpha(0.45f),
                                              .sizeOverLife = {{0, 0.3f}, {0.3f, 0.8f}, {1, 1}},
                                              .colorOverLife = Gradient::fadeOut()});
}

// Seen from above, the white path runs up behind the white score. A haze in the distance keeps the two apart.
void addDistantHaze(Camera& camera) {
    constexpr int ORDER = 45;  // over the path, under the character
    const Color haze = Color::hex(0x45308F);
    // Half the view's height above the camera's centre is the top edge of the picture. The height
    // is read once, when the band is built.
    Node& band = camera.node().addChild("DistantHaze").setLocalPosition({0, camera.viewSize().y / 2, 1});
    auto& sprite = band.setScale({1, 0.32f, 1}).add<SpriteRenderer>();
    sprite.sortingOrder = ORDER;
    // With the pivot at its top, the band hangs down from that edge whatever its height.
    sprite.pivot = {0.5f, 1};
    band.add<SpriteFitter>(camera);
    // Both ends use the same colour and differ only in opacity, so the haze fades out without a
    // change of hue.
    band.add<GradientFilter>(haze.withAlpha(0.7f), haze.withAlpha(0));
}

}  // namespace

Theme2Director& buildLightGalaxy(Node& root, Camera& camera) {
    auto& director = root.addChild("LightGalaxy").add<Theme2Director>();
    wireGalaxy(
        director, camera,
        {.folder = "worlds/light",
         .packs = PACKS,
         .perfectPoint = Color::hex(0x3A17B8),
         .ghost = Color::white(),
         .dust = Color::white().withAlpha(0.8f),
         .otherDust = Color::hex(0xFFF0D8, 0.6f),
         .dustPictures = {"fx/spark", "worlds/gates/hexagon"},
         .decorate = decorate,
         .buildGate = [](Node& parent, Color color) -> CompletionGate& { return buildHexagonGate(parent, color); }});
    // Must follow `wireGalaxy`, since it uses the director's `landscaleCamera`. The rings hang on
    // the camera's parent, so they are emitted as that node moves.
    director.particleBeat = addBeatRings(*director.landscaleCamera->node().parent());
    if (currentTrackFamily() == TrackFamily::ZigZag) addDistantHaze(camera);
    return director;
}
