/*
 * Describes the desert purely as data, four packs and seven bands, and passes both to
 * wireLandscape, which builds gates, platforms, air and scenery callbacks around a new
 * Theme5Director. The tables must outlive the call, because those callbacks keep views of them and
 * read the bands whenever scenery is built. The director picks its first pack by index, so
 * reordering the packs changes where a run opens.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "worlds/landscape/landscape_view.h"
#include "worlds/landscape/landscape_worlds.h"

namespace {

// A run begins with the second.
constexpr LandscapePack PACKS[] = {
    {.name = "arch",
     .platform = inlaid(0x2058B0, 0xFFF0C8),
     .far = Color::hex(0xE09848),
     .near = Color::hex(0x4C1C14),
     .light = Color::hex(0xFFF0B8),
     .fog = Color::hex(0xFFD080),
     .spark = Color::hex(0xFFE8A0),
     .stars = 0,
     .orbPosition = {205, 275},
     .orbWidth = 290,
     .landmarkPosition = {200, 225}},
    {.name = "pyramids",
     .platform = inlaid(0x0C8C94, 0xFFE4A0),
     .far = Color::hex(0xE06C58),
     .near = Color::hex(0x3C1034),
     .light = Color::hex(0xFFD890),
     .fog = Color::hex(0xFFA070),
     .spark = Color::hex(0xFFD070),
     .stars = 0.3f,
     .orbPosition = {190, 275},
     .orbWidth = 340,
     .landmarkPosition = {205, 235}},
    {.name = "caravan",
     .platform = inlaid(0x148868, 0xFFE8D0),
     .far = Color::hex(0xB45CA8),
     .near = Color::hex(0x221044),
     .light = Color::hex(0xFFC0B0),
     .fog = Color::hex(0xF898C8),
     .spark = Color::hex(0xFFC8A0),
     .stars = 0.6f,
     .orbPosition = {205, 260},
     .orbWidth = 370,
     .landmarkPosition = {200, 210}},
    {.name = "oasis",
     .platform = inlaid(0xC04C30, 0xFFE0A0),
     .far = Color::hex(0x5C74BC),
     .near = Color::hex(0x0C1438),
     .light = Color::hex(0xFFD0A8),
     .fog = Color::hex(0x98B0F0),
     .spark = Color::hex(0xFFD078),
     .stars = 1,
     .orbPosition = {200, 240},
     .orbWidth = 320,
     .landmarkPosition = {205, 225}},
};

// Nearness sets the tint, the sway and the sorting order together: the dunes at 0.4 get order 7 +
// 8 = 15. The one dunes picture serves three depths, varied by width, offset and mirroring.
constexpr LandscapeBand BANDS[] = {
    {"mesas", {0, 190}, 1040, 0},         {"far_dunes", {0, 60}, 1040, 0.15f},
    {"dunes", {0, -60}, 1040, 0.4f},      {"dunes", {120, -270}, 1400, 0.6f, true},
    {"dunes", {-260, -520}, 1900, 0.8f},  {"cacti", {-335, -450}, 370, 1},
    {"cacti", {375, -510}, 290, 1, true},
};

}  // namespace

Theme5Director& buildDesert(Node& root, Camera& camera) {
    auto& director = root.addChild("Desert").add<Theme5Director>();
    // A landmark nearness of 0.25 gives order 7 + 5 = 12, so the landmark stands before the far
    // dunes (10) and behind the first dunes (15).
    wireLandscape(director, camera, {"worlds/desert", PACKS, BANDS, 0.25f});
    director.bgFxSwitchingEmission->node().destroy();  // its switch has no flash
    return director;
}
