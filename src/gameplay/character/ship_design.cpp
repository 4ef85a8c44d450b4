/*
 * Builds each ship from closed, faceted solids: crystal() makes one from an outline and a peak,
 * and the helpers above the ships shape it into hulls, canopies and fins. A ship models its right
 * half, mirrors it with bothSides() and adds the parts on the centre line. shipDesign() then picks
 * the ship by number and tilts the hull together with its jets.
 */
#include "gameplay/character/ship_design.h"

#include <array>

namespace {

constexpr Color GLASS = Color::hex(0x23307F);

// Facets from a closed outline up to `peak`, and down to as far below.
Mesh crystal(const std::vector<Vec3>& outline, Vec3 peak, Color color) {
    // The keel mirrors the peak through the mean height of the outline: with corners at 0 and a
    // peak at 0.5 it lies at -0.5.
    Vec3 centre(0);
    for (const Vec3 corner : outline) centre += corner / static_cast<float>(outline.size());
    const Vec3 keel(peak.x, 2 * centre.y - peak.y, peak.z);
    // A point within the solid, against which each facet is turned to face outward. Outlines may
    // therefore be listed either way round.
    const Vec3 inside = (peak + keel) / 2.0f;

    Mesh mesh;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i];
        const Vec3 b = outline[(i + 1) % outline.size()];
        // Facets alternate in shade by their edge. On the five edges of a spindle, the first and
        // last meet at the nose and are both plain, so the shading matches left and right.
        const Color shade = mix(color, Color::black(), i % 2 == 0 ? 0 : 0.14f);
        for (const Vec3 tip : {peak, keel}) {
            const bool facesOut = glm::dot(glm::cross(tip - a, b - a), a - inside) > 0;
            mesh.addTriangle(a, facesOut ? b : tip, facesOut ? tip : b, shade);
        }
    }
    return mesh;
}

// A long kite about x, widest at `waist`.
Mesh spindle(float x, float nose, float waist, float tail, float halfWidth, float height, Color color) {
    return crystal({{x, 0, nose},
                    {x + halfWidth, 0, waist},
                    {x + 0.6f * halfWidth, 0, tail},
                    {x - 0.6f * halfWidth, 0, tail},
                    {x - halfWidth, 0, waist}},
                   {x, height, waist + 0.1f}, color);
}

Mesh canopy(float z, float y) {
    return crystal({{0, y - 0.08f, z + 0.7f}, {0.2f, y, z}, {0, y + 0.05f, z - 0.3f}, {-0.2f, y, z}}, {0, y + 0.24f, z},
                   GLASS);
}

// A blade that stands at x and leans outward and back.
Mesh fin(float x, Color color) {
    // Modelled lying flat, then stood up by 58 degrees about z and moved to its place.
    return crystal({{0, 0, 0.45f}, {0.8f, 0, -0.6f}, {0, 0, -0.3f}}, {0.2f, 0.07f, -0.1f}, color)
        .placed({x, 0.1f, -0.6f}, {0, 0, 58});
}

Mesh bothSides(Mesh right) {
    // The mirror plane is x = 0, so a part must already be at its final x before it comes here.
    return right.add(right.placed(Vec3(0), Vec3(0), {-1, 1, 1}));
}

ShipDesign topaz() {
    Mesh hull = spindle(0, 2, -0.7f, -1.1f, 0.5f, 0.5f, Color::hex(0xFFE488));
    hull.add(bothSides(crystal({{0.2f, 0, 0.9f}, {1.8f, -0.1f, -1.1f}, {0.3f, 0, -0.85f}}, {0.55f, 0.16f, -0.5f},
                               Color::hex(0xFFB835))));
    return {hull.add(canopy(-0.05f, 0.32f)), {{0, 0.05f, -1.1f}}};
}

ShipDesign sapphire() {
    Mesh side = spindle(1.2f, 1.8f, -0.55f, -1, 0.34f, 0.4f, Color::hex(0x5FA8FF));
    side.add(crystal({{0.2f, 0, 0.3f}, {1.15f, 0, 0}, {1.15f, 0, -0.7f}, {0.2f, 0, -0.65f}}, {0.6f, 0.12f, -0.3f},
                     Color::hex(0x2F6BF0)));
    Mesh hull = spindle(0, 1.2f, -0.4f, -0.95f, 0.44f, 0.46f, Color::hex(0xA5D4FF));
    // bothSides() mirrors meshes and knows nothing of jets, so both are listed. They sit at the
    // tails of the side hulls, x = 1.2 and z = -1.
    return {hull.add(bothSides(side)).add(canopy(-0.1f, 0.33f)), {{-1.2f, 0.05f, -1}, {1.2f, 0.05f, -1}}};
}

ShipDesign diamond() {
    Mesh side =
        crystal({{0, 0, 1.8f}, {1.7f, -0.05f, 0}, {0.4f, 0, -0.95f}}, {0.6f, 0.17f, 0.1f}, Color::hex(0xB0DCF8));
    side.add(fin(0.6f, Color::white()));
    Mesh hull = spindle(0, 1.85f, 0.05f, -1, 0.6f, 0.46f, Color::hex(0xF2FBFF));
    return {hull.add(bothSides(side)).add(canopy(0.3f, 0.36f)), {{-0.3f, 0.05f, -1}, {0.3f, 0.05f, -1}}};
}

ShipDesign ruby() {
    Mesh side = crystal({{0.3f, 0, 0}, {1.45f, 0.05f, 0.3f}, {1.35f, 0.05f, -0.65f}, {0.35f, 0, -0.9f}},
                        {0.8f, 0.18f, -0.35f}, Color::hex(0xE82555));
    side.add(crystal({{1.7f, 0.1f, 1.5f}, {1.8f, 0.05f, 0}, {1.3f, 0.05f, -0.65f}, {1.4f, 0.05f, 0.3f}},
                     {1.55f, 0.24f, 0.05f}, Color::hex(0xFF8FA8)));
    side.add(fin(0.4f, Color::hex(0xFFB0C4)));
    Mesh hull = spindle(0, 1.7f, -0.55f, -1.05f, 0.48f, 0.5f, Color::hex(0xFF5577));
    return {hull.add(bothSides(side)).add(canopy(0, 0.33f)), {{-1, 0, -0.8f}, {0, 0.05f, -1.05f}, {1, 0, -0.8f}}};
}

}  // namespace

ShipDesign shipDesign(int number) {
    constexpr Vec3 NOSE_UP{-14, 0, 0};  // shows more of its back to a camera that follows it
    // Numbers run from 1 to 4; at() throws for any other.
    ShipDesign ship = std::array{topaz, sapphire, diamond, ruby}.at(number - 1)();
    ship.hull = ship.hull.placed(Vec3(0), NOSE_UP);
    // Jets are separate points and need the same tilt to stay on the hull: the one of Topaz, at
    // height 0.05, ends up about 0.22 below zero.
    for (Vec3& jet : ship.jets) jet = rotationFromAngles(NOSE_UP) * jet;
    return ship;
}
