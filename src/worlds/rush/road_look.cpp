/*
 * Turns a road's file path into its surface picture, obstacle mesh and tunnel outline. The
 * obstacles are put together from simple solids: one helper lifts and tints a part, one spreads
 * copies in a circle and one turns a striped outline. Several are modelled about the y axis and
 * then tipped to face the camera. The table holds functions, so an obstacle's mesh is built only
 * when its road is asked for.
 */
#include "worlds/rush/road_look.h"

namespace {

constexpr Color RED = Color::hex(0xFF3B3B);
constexpr Color ORANGE = Color::hex(0xFF8324);
constexpr Color YELLOW = Color::hex(0xFFD83D);
constexpr Color CORAL = Color::hex(0xFF6B6B);
constexpr Color CREAM = Color::hex(0xFFF4E4);
constexpr Color SOOT = Color::hex(0x4A1420);
constexpr Vec3 UPRIGHT{90, 0, 0};  // turns a shape's axis toward the camera

Mesh at(float height, const Mesh& part, Color color) {
    return part.tinted(color).placed({0, height, 0});
}

// Copies of a part, spread evenly about the y axis.
Mesh around(int count, const Mesh& part) {
    Mesh all;
    // Four copies stand at 0, 90, 180 and 270 degrees. The part must already be off the axis or
    // tilted, or the copies would share one centre.
    for (int i = 0; i < count; ++i) all.add(part.placed(Vec3(0), {0, 360 * float(i) / float(count), 0}));
    return all;
}

// An outline of (radius, y) points, turned about y, whose bands take two colours in turn.
Mesh banded(const std::vector<Vec2>& outline, int sides, Color first, Color second) {
    Mesh all;
    // Each pair of neighbouring points makes one band, the lowest index in the first colour. Fewer
    // than two points give an empty mesh.
    for (size_t i = 1; i < outline.size(); ++i) {
        all.add(Mesh::lathe({outline[i - 1], outline[i]}, sides).tinted(i % 2 ? first : second));
    }
    return all;
}

Mesh barrier() {
    Mesh mesh;
    // Boxes are placed by their middle: five of height 0.1 from 0.05 up fill 0 to 0.5, red at both
    // ends.
    for (int i = 0; i < 5; ++i)
        mesh.add(at(0.05f + 0.1f * float(i), Mesh::box({0.44f, 0.1f, 0.2f}), i % 2 ? CREAM : RED));
    return mesh;
}

Mesh pyramid() {
    const Mesh steps = banded({{0.32f, 0}, {0.19f, 0.24f}, {0.16f, 0.3f}, {0, 0.6f}}, 4, YELLOW, RED);
    return steps.faceted().placed(Vec3(0), {0, 0, 0}, {0.85f, 1, 0.7f});
}

Mesh trafficCone() {
    // The cone starts at 0.04, inside the base plate that reaches 0.05, so no gap shows. The last
    // two points share a height and close the top.
    Mesh mesh = banded({{0.19f, 0.04f}, {0.14f, 0.22f}, {0.1f, 0.36f}, {0.03f, 0.62f}, {0, 0.62f}}, 14, ORANGE, CREAM);
    return mesh.add(at(0.025f, Mesh::box({0.44f, 0.05f, 0.4f}), ORANGE));
}

Mesh crystals() {
    const Mesh shard = banded({{0.06f, 0}, {0.12f, 0.46f}, {0, 0.66f}}, 5, CORAL, CREAM).faceted();
    // Four shards at 62% size, each tipped by 24 degrees, surround a full-sized one.
    return around(4, shard.placed({0.08f, 0, 0}, {0, 0, -24}, Vec3(0.62f))).add(shard);
}

Mesh drum() {
    Mesh mesh = at(0, Mesh::cylinder(0.23f, 0.22f, 18), CREAM);
    for (const float side : {-0.11f, 0.11f}) {
        mesh.add(at(side, Mesh::torus(0.22f, 0.04f, 18, 5), RED)).add(at(side, Mesh::cylinder(0.08f, 0.02f, 12), RED));
    }
    // The hoops reach 0.22 + 0.04 = 0.26 from the axis, so this lift sets the tipped drum on the
    // ground.
    return mesh.placed({0, 0.26f, 0}, UPRIGHT);
}

Mesh coil() {
    Mesh mesh = at(0.25f, Mesh::cylinder(0.05f, 0.5f, 8), CREAM);
    for (const float ring : {0.0f, 1.0f, 2.0f}) {
        // The rings sit at 0.06, 0.2 and 0.34, with radii of 0.19, 0.15 and 0.11.
        mesh.add(at(0.06f + 0.14f * ring, Mesh::torus(0.19f - 0.04f * ring, 0.045f, 14, 5), ORANGE));
    }
    return mesh.add(at(0.54f, Mesh::sphere(0.11f, 12), YELLOW));
}

Mesh mine() {
    const Mesh spike = at(0.22f, Mesh::cone(0.055f, 0.16f, 6), CREAM);
    // Eight spikes circle the y axis, one points up and one down.
    Mesh mesh = around(8, spike.placed(Vec3(0), UPRIGHT)).add(spike).add(spike.placed(Vec3(0), {180, 0, 0}));
    return mesh.add(at(0, Mesh::sphere(0.18f, 14), RED)).placed({0, 0.28f, 0}, UPRIGHT);
}

Mesh hourglass() {
    const std::vector<Vec2> outline{{0.22f, 0},     {0.22f, 0.07f}, {0.03f, 0.29f}, {0.03f, 0.31f},
                                    {0.22f, 0.53f}, {0.22f, 0.6f},  {0, 0.6f}};
    // Both halves include the point at height 0.29, so they meet at the waist.
    return banded({outline.begin(), outline.begin() + 3}, 6, RED, YELLOW)
        .add(banded({outline.begin() + 2, outline.end()}, 6, RED, YELLOW))
        .faceted();
}

Mesh toadstool() {
    Mesh mesh = at(0.15f, Mesh::cylinder(0.09f, 0.3f, 10), CREAM);
    mesh.add(at(0.28f, Mesh::lathe({{0, 0}, {0.25f, 0}, {0.22f, 0.13f}, {0.13f, 0.24f}, {0, 0.28f}}, 14), RED));
    const Mesh spot = Mesh::sphere(0.05f, 8).tinted(CREAM);
    // The spots' centres lie just inside the cap, so that only part of each sphere stands out.
    return mesh.add(around(6, spot.placed({0.2f, 0.36f, 0}))).add(around(4, spot.placed({0, 0.48f, 0.12f})));
}

Mesh rocket() {
    Mesh mesh = banded({{0.07f, 0.06f}, {0.12f, 0.18f}, {0.12f, 0.46f}, {0, 0.7f}}, 12, RED, CREAM);
    mesh.add(around(4, Mesh::cone(0.1f, 0.3f, 4).faceted().tinted(ORANGE).placed({0.14f, 0.15f, 0})));
    // Two copies end up half a turn apart, giving a porthole in front and one behind.
    return mesh.add(around(2, Mesh::sphere(0.055f, 8).tinted(SOOT).placed({0, 0.35f, 0.09f})));
}

Mesh sawBlade() {
    Mesh mesh = around(10, Mesh::cone(0.07f, 0.13f, 4).faceted().tinted(YELLOW).placed({0, 0, 0.23f}, {90, 25, 0}));
    mesh.add(at(0, Mesh::cylinder(0.2f, 0.08f, 16), ORANGE)).add(at(0, Mesh::cylinder(0.07f, 0.12f, 10), SOOT));
    return mesh.placed({0, 0.27f, 0}, UPRIGHT);
}

struct Design {
    std::string_view filePath;
    Mesh (*obstacle)();
    TunnelOutline tunnel;
};

// One number means a plain polygon; {12, 0.26f} is a star with six points, its other corners drawn
// in by 26%. The first entry also serves paths that are not listed.
constexpr Design DESIGNS[] = {
    {"platform01", barrier, {6}},
    {"platform02", pyramid, {3}},
    {"platform03", trafficCone, {4}},
    {"platform04", crystals, {12, 0.26f}},
    {"platform05", drum, {40}},
    {"platform06", coil, {8}},
    {"platform07", mine, {24, 0.1f}},
    {"platform08", hourglass, {8, 0.42f}},
    {"platform09", toadstool, {5}},
    {"platform10", rocket, {10, 0.38f}},
    {"platform11", sawBlade, {16, 0.24f}},
};

}  // namespace

RoadLook roadLookOf(const std::string& filePath) {
    const Design* found = std::ranges::find(DESIGNS, filePath, &Design::filePath);
    const Design& design = found == std::end(DESIGNS) ? DESIGNS[0] : *found;
    // Uses the path of the design found, not the argument, so an unknown path still names a listed
    // picture.
    return {Picture::load("Road/" + std::string(design.filePath)), design.obstacle(), design.tunnel};
}
