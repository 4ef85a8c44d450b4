/*
 * Describes the dark galaxy as data and hands it to `wireGalaxy`, which does the shared building.
 * Five packs give the colours and positions, and `decorate` adds stars, flares and beat effects
 * each time a landscape is built. `buildDarkGalaxy` creates the director and returns it fully
 * wired.
 */
#include "worlds/galaxy/galaxy_view.h"
#include "worlds/galaxy/galaxy_worlds.h"
#include "worlds/gates/gate_view.h"

namespace {

// The edge colour is used twice, the second time at 0.85 opacity, so a pack needs only two colours
// for its platforms.
constexpr PlatformColor neon(uint32_t fill, uint32_t edge) {
    return {Color::hex(fill), Color::hex(edge), Color::hex(edge, 0.85f)};
}

// Must keep static storage: `GalaxyLook` holds only a span over it, and the landscape factories
// keep copies of that look.
constexpr GalaxyPack PACKS[] = {
    {"amethyst", neon(0x1F2E72, 0x35F0C8), Color::hex(0xE9C4FF), Color::hex(0x45E8FF), {215, 375}, 330, {-200, 440}},
    {"abyss", neon(0x2E2266, 0xFFB43C), Color::hex(0xB8ECFF), Color::hex(0xFFA43C), {285, 385}, 400, {-180, 250}},
    {"ember", neon(0x192C68, 0x45D4FF), Color::hex(0xFFD0B0), Color::hex(0x55B8FF), {240, 380}, 290, {-170, 490}},
    {"verdant", neon(0x321A68, 0xF266FF), Color::hex(0xC4FFE2), Color::hex(0xE060FF), {225, 400}, 340, {275, 200}},
    {"sapphire", neon(0x17405A, 0xB4F53C), Color::hex(0xCCD4FF), Color::hex(0x9CF54C), {215, 370}, 330, {-215, 190}},
};

constexpr Vec2 NEBULA_HEART{-210, 310};

void decorate(ThemeLandscapeDecorating& landscape, const GalaxyPack& pack) {
    constexpr int STARS = 110;
    constexpr int FLARES = 9;
    // The moon's height serves as the start of the star series: amethyst begins at place 440,
    // verdant at 200. Moving a moon up or down therefore also rearranges that pack's stars.
    const int first = static_cast<int>(pack.moonPosition.y);  // other stars for every pack
    const Rect sky = Rect::around(Vec2(0), landscape.backgroundSize);
    const Rect highSky{{-460, 280}, {460, 620}};  // nothing twinkles where it could pass for a perfect point
    for (int i = 0; i < STARS; ++i) {
        const Vec2 place = scatteredPlace(first + i, sky);
        // Sizes run through 5, 6, 7, 8 and 9 in turn, while every third star is white, so size and
        // tint do not repeat together until 15 stars later.
        const float size = float(5 + i % 5);
        const float strength = place.y > 0 ? 0.9f : 0.45f;  // the track's half stays quiet
        const Color tint = (i % 3 == 0 ? Color::white() : pack.light).withAlpha(strength);
        addLayer(landscape, {"worlds/galaxy/star", place, size, 1, tint});
    }

    // The list starts with the nebula's glow and collects one spark per flare, so that a single
    // `addBeatFade` call takes them all.
    std::vector<LandscapeLayer> flares{{"fx/glow", NEBULA_HEART, 520, 2, pack.light.withAlpha(0.15f), true}};
    for (int i = 0; i < FLARES; ++i) {
        const Vec2 place = scatteredPlace(first + i, highSky);
        // A steady star sits at the same place as its spark and remains visible while the spark
        // fades.
        addLayer(landscape, {"worlds/galaxy/star", place, 13, 1, pack.light});
        flares.push_back({"fx/spark", place, 38, 2, pack.light.withAlpha(0.6f), true});
    }
    addBeatFade(landscape, flares);

    // The ripple is centred on the planet and sized from it: a planet 330 wide gets one of 198.
    const LandscapeLayer halo{"worlds/galaxy/ripple", pack.planetPosition, pack.planetWidth * 0.6f, 3,
                              pack.light.withAlpha(0.4f)};
    addBeatRipple(landscape, halo, 1.9f).listenOnPerfect = true;
}

}  // namespace

Theme1Director& buildDarkGalaxy(Node& root, Camera& camera) {
    auto& director = root.addChild("DarkGalaxy").add<Theme1Director>();
    // `ghost` is left out, so in the invisible modes the platforms keep their pack's own glow.
    wireGalaxy(
        director, camera,
        {.folder = "worlds/dark",
         .packs = PACKS,
         .perfectPoint = Color::white(),
         .distant = Color::hex(0xC8C4D8),
         .dust = Color::hex(0xDCE6FF, 0.8f),
         .otherDust = Color::hex(0xB48CFF, 0.6f),
         .dustPictures = {"fx/glow", "fx/spark"},
         .decorate = decorate,
         .buildGate = [](Node& parent, Color color) -> CompletionGate& { return buildBlackHoleGate(parent, color); }});
    return director;
}
