/*
 * Holds the packs and bands of the fantasy landscape and has wireLandscape build the world around
 * a Theme4Director. It then adds one thing the desert lacks, a swarm of fireflies beside the
 * landscape camera, and gives it to the director. The director keeps either that swarm or the
 * fireflies of the air, depending on the mode, and destroys the other in onCreate.
 */
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "worlds/landscape/landscape_view.h"
#include "worlds/landscape/landscape_worlds.h"

namespace {

// The packs enter the asset factory in this order, so a pack's place here is its index in
// `colorPacks`. Each name must match a folder under worlds/fantasy.
constexpr LandscapePack PACKS[] = {
    {.name = "castle",
     .platform = inlaid(0x1C8C9C, 0xFFD98A),
     .far = Color::hex(0x9468C4),
     .near = Color::hex(0x120A34),
     .light = Color::hex(0xFFD8E4),
     .fog = Color::hex(0xE8A0E0),
     .spark = Color::hex(0xFFD880),
     .stars = 0.9f,
     .orbPosition = {215, 300},
     .orbWidth = 400,
     .landmarkPosition = {205, 200}},
    {.name = "elder",
     .platform = inlaid(0xA4387C, 0xFFE8B0),
     .far = Color::hex(0x349C98),
     .near = Color::hex(0x031820),
     .light = Color::hex(0xD4FFE0),
     .fog = Color::hex(0x90F0D0),
     .spark = Color::hex(0xE4FF80),
     .stars = 0.8f,
     .orbPosition = {220, 295},
     .orbWidth = 390,
     .landmarkPosition = {215, 165}},
    {.name = "dragon",
     .platform = inlaid(0x3448B8, 0xFFE0A0),
     .far = Color::hex(0xC85460),
     .near = Color::hex(0x220620),
     .light = Color::hex(0xFFC890),
     .fog = Color::hex(0xFFA080),
     .spark = Color::hex(0xFFB050),
     .stars = 0.5f,
     .orbPosition = {215, 290},
     .orbWidth = 420,
     .landmarkPosition = {205, 205}},
    {.name = "isles",
     .platform = inlaid(0x8840C8, 0xE4FAFF),
     .far = Color::hex(0x5088D4),
     .near = Color::hex(0x040E30),
     .light = Color::hex(0xD4ECFF),
     .fog = Color::hex(0xA0D4FF),
     .spark = Color::hex(0x90F4FF),
     .stars = 1,
     .orbPosition = {220, 310},
     .orbWidth = 380,
     .landmarkPosition = {195, 225}},
};

// The orders come out as 7, 11, 16, 20, 24 and 27, with both pines sharing the last. A new band
// needs a nearness at least 0.05 from its neighbours to be sure of an order of its own.
constexpr LandscapeBand BANDS[] = {
    {"peaks", {0, 175}, 1040, 0},
    {"ridge", {0, 60}, 1040, 0.2f},
    {"far_forest", {0, -40}, 1040, 0.45f},
    {"forest", {0, -170}, 1040, 0.65f},
    {"forest", {0, -410}, 1400, 0.85f, true},
    {"pines", {-320, -350}, 400, 1},
    {"pines", {340, -390}, 360, 1, true},
};

// Fireflies that light up all over the forest with every jump.
ParticleSystem& addBeatFireflies(Node& backdrop) {
    // Emission is tied to distance, 14 for each unit moved, so it is movement that lights the
    // fireflies, and at most 80 live at once. The upward gravity lets them rise while they fade in
    // and out.
    return backdrop.addChild("BeatFireflies")
        .add<ParticleSystem>(ParticleSettings{.picture = Picture::load("worlds/landscape/firefly"),
                                              .additive = true,
                                              .sortingOrder = 20,
                                              .maxParticles = 80,
                                              .rateOverDistance = 14,
                                              .shape = EmitterShape::Box,
                                              .box = {7.5f, 10, 0},
                                              .lifetime = {0.8f, 1.6f},
                                              .size = {0.1f, 0.26f},
                                              .startColor = Color::hex(0xFFE8A0),
                                              .gravity = {0, 0.4f, 0},
                                              .colorOverLife = Gradient::fadeInOut(0.1f)});
}

}  // namespace

Theme4Director& buildFantasyLandscape(Node& root, Camera& camera) {
    auto& director = root.addChild("FantasyLandscape").add<Theme4Director>();
    // A landmark nearness of 0.3 gives order 13, with its lights at 14: before the ridge (11) and
    // behind the far forest (16).
    wireLandscape(director, camera, {"worlds/fantasy", PACKS, BANDS, 0.3f});
    // This has to be set before the director's onCreate runs. That method skips an empty field, so
    // a swarm assigned later would stay alive outside the zigzag mode.
    director.particleBeat = addBeatFireflies(*director.landscaleCamera->node().parent());
    return director;
}
