/*
 * Builds the faceted meshes of the ice sea from seeded random rings. An outline of jittered
 * corners is copied to other scales and heights, walls join two such rings, and a fan of triangles
 * closes the last one. Plates and peaks made this way are placed beside one another to form bergs,
 * floes and drift ice. One `Dice` is handed by reference through a whole shape, so an added,
 * removed or moved draw changes whatever is built after it.
 */
#include "worlds/ice/ice_meshes.h"

#include <array>

namespace {

constexpr float TURN = glm::two_pi<float>();

constexpr Color SNOW = Color::hex(0xDCEAF8);
constexpr Color ICE = Color::hex(0x84BCE4);
constexpr Color WET_ICE = Color::hex(0x3480B8);
constexpr Color SHALLOWS = Color::hex(0x145C8C);
constexpr Color DEEP_WATER = Color::hex(0x082044);
constexpr Color WATER = Color::hex(0x0A2850);

// Not the game's generator, whose draws lay the track.
class Dice {
public:
    // Unsigned arithmetic wraps, so a large seed does no harm, and the added 1 starts seed 0 at
    // state 1.
    explicit Dice(int seed) : state_(uint32_t(seed) * 2654435761u + 1) {}

    float operator()(float min = 0, float max = 1) {
        state_ = (state_ ^ state_ >> 15) * 2246822519u + 374761393u;
        state_ ^= state_ >> 13;
        // The upper 24 bits fit a float exactly, so the share stays below 1: at most 16777215 /
        // 16777216.
        return glm::mix(min, max, float(state_ >> 8) / (1 << 24));
    }

private:
    uint32_t state_;
};

using Ring = std::vector<Vec3>;

// Counter-clockwise as seen from above.
Ring outline(Dice& dice, int corners, float radius) {
    Ring ring;
    for (int i = 0; i < corners; ++i) {
        // A corner strays at most 0.3 of a step to either side, so neighbours stay at least 0.4 of
        // a step apart and keep their order. With 10 corners the step is 36 degrees and the
        // smallest gap 14.4.
        const float angle = (float(i) + dice(-0.3f, 0.3f)) * TURN / float(corners);
        ring.push_back(Vec3(std::cos(angle), 0, std::sin(angle)) * radius * dice(0.72f, 1));
    }
    return ring;
}

// Works on its own copy and overwrites the y it was given. Roughness only takes away: at 0.08 a
// corner keeps 92 to 100 percent of the scale and height. Two draws are spent per corner even at
// zero roughness.
Ring raised(Dice& dice, Ring ring, float scale, float height, float roughness = 0) {
    for (Vec3& corner : ring) {
        corner *= scale * (1 - dice(0, roughness));
        corner.y = height * (1 - dice(0, roughness));
    }
    return ring;
}

// Joins the rings corner by corner, so both need the same number of corners in the same order. The
// triangle on the foot's edge leans to the dark colour and the one on the top's edge to the light,
// which brightens the wall upward.
void addWall(Mesh& mesh, Dice& dice, const Ring& foot, const Ring& top, Color dark, Color light) {
    for (size_t i = 0; i < foot.size(); ++i) {
        const size_t next = (i + 1) % foot.size();
        mesh.addTriangle(foot[i], foot[next], top[next], mix(dark, light, dice(0, 0.6f)));
        mesh.addTriangle(foot[i], top[next], top[i], mix(dark, light, dice(0.4f, 1)));
    }
}

void addCap(Mesh& mesh, Dice& dice, const Ring& rim, Vec3 peak, Color dark, Color light) {
    for (size_t i = 0; i < rim.size(); ++i) {
        mesh.addTriangle(rim[i], rim[(i + 1) % rim.size()], peak, mix(dark, light, dice()));
    }
}

// A plate of ice under snow, with the part beneath the water showing around it.
Mesh plate(Dice& dice, int corners, float radius, float height) {
    const Ring shore = outline(dice, corners, radius);
    // Drawn once and used both as the wall's top and as the snow's rim, so that the two meet
    // without a gap.
    const Ring edge = raised(dice, shore, 0.8f, height, 0.08f);
    const Color shadedSnow = mix(SNOW, ICE, 0.35f);
    Mesh mesh;
    addCap(mesh, dice, raised(dice, shore, 1, 0.04f), {0, 0.04f, 0}, SHALLOWS, SHALLOWS);
    // The wall starts at 0.84 of the shore, which leaves the outermost part of the shallows in
    // sight.
    addWall(mesh, dice, raised(dice, shore, 0.84f, 0), edge, WET_ICE, ICE);
    addCap(mesh, dice, edge, {0.15f * radius, height + 0.07f * radius, 0}, shadedSnow, SNOW);
    return mesh;
}

// A plate so small and low that it needs no walls.
void addBrash(Mesh& mesh, Dice& dice, Vec3 place, float largestRadius) {
    const Ring shore = outline(dice, 5, largestRadius * dice(0.35f, 1));
    // The place is added after `raised`, which scales about the origin and overwrites y.
    const auto addLevel = [&](float scale, float height, Color dark, Color light) {
        Ring rim = raised(dice, shore, scale, height);
        for (Vec3& corner : rim) corner += place;
        addCap(mesh, dice, rim, place + Vec3(0, 1.3f * height, 0), dark, light);
    };
    addLevel(1, 0.015f, SHALLOWS, SHALLOWS);
    addLevel(0.74f, 0.06f, mix(WET_ICE, ICE, 0.6f), ICE);
}

Mesh peak(Dice& dice, float radius, float height) {
    const Ring foot = outline(dice, 7, radius);
    // Even at their roughest the rings keep their order: the waist reaches at most 0.45 of the
    // height, while the shoulder stays above 0.82 * 0.75 = 0.615.
    const Ring waist = raised(dice, foot, 0.85f, 0.45f * height, 0.35f);
    const Ring shoulder = raised(dice, foot, 0.46f, 0.82f * height, 0.25f);
    Mesh mesh;
    addWall(mesh, dice, foot, waist, WET_ICE, ICE);
    addWall(mesh, dice, waist, shoulder, ICE, SNOW);
    addCap(mesh, dice, shoulder, {0.1f * radius, height, 0}, SNOW, SNOW);
    return mesh;
}

Vec3 around(float turns, float radius) {
    return Vec3(std::cos(turns * TURN), 0, std::sin(turns * TURN)) * radius;
}

}  // namespace

Mesh iceBlockMesh() {
    constexpr Color FROST = Color::hex(0xBCE6FC);
    constexpr Color CLEAR = Color::hex(0x5FD4F8);
    constexpr Color BLUE = Color::hex(0x2484D0);
    constexpr Color DEEP = Color::hex(0x0E2C60);
    // The ends lie at z = -0.5 and 0.5 at every height and only the sides slope, so a block
    // stretched along z is exactly as long as its scale.
    const auto rectangle = [](float halfWidth, float y) {
        return Ring{{-halfWidth, y, -0.5f}, {halfWidth, y, -0.5f}, {halfWidth, y, 0.5f}, {-halfWidth, y, 0.5f}};
    };
    Dice dice(3);
    Mesh mesh;
    addCap(mesh, dice, rectangle(0.45f, 0), {0.12f, 0, -0.2f}, FROST, Color::white());
    addWall(mesh, dice, rectangle(0.5f, -0.06f), rectangle(0.45f, 0), mix(CLEAR, FROST, 0.5f), FROST);
    addWall(mesh, dice, rectangle(0.5f, -0.24f), rectangle(0.5f, -0.06f), mix(CLEAR, BLUE, 0.3f), CLEAR);

    // It darkens toward the water, so that only its top asks for the eye.
    Mesh foot;
    addWall(foot, dice, rectangle(0.3f, -SEA_DEPTH - 0.2f), rectangle(0.5f, -0.24f), mix(BLUE, DEEP, 0.3f), BLUE);
    for (MeshVertex& vertex : foot.vertices) {
        // Only the lower ring, at y = -1.5, lies deeper than 1.3. The foot is a mesh of its own
        // until this is done.
        if (vertex.position.y < -SEA_DEPTH) vertex.color = DEEP * Color{0.7f, 0.7f, 0.7f};
    }
    return mesh.add(foot);
}

Material iceBlockMaterial() {
    return {.selfLit = 0.78f, .fogged = false};
}

Mesh icebergMesh(int seed, float radius) {
    Dice dice(seed);
    Mesh mesh = plate(dice, 10, radius, 0.22f);
    // The peaks stay inside the radius: their own radius and their offset add up to 0.62, 0.66 and
    // 0.64 of it.
    mesh.add(peak(dice, 0.5f * radius, radius * dice(0.85f, 1)).placed(around(0, 0.12f * radius)));
    mesh.add(peak(dice, 0.3f * radius, radius * dice(0.45f, 0.6f)).placed(around(0.42f, 0.36f * radius)));
    mesh.add(peak(dice, 0.22f * radius, radius * dice(0.25f, 0.4f)).placed(around(0.68f, 0.42f * radius)));
    return mesh;
}

Mesh floeMesh(int seed, float radius) {
    Dice dice(seed);
    // The two plates lie on opposite sides and just fit, as 0.8 + 0.2 and 0.26 + 0.74 both make 1.
    // Odd seeds get no peak.
    Mesh mesh = plate(dice, 8, 0.8f * radius, dice(0.18f, 0.3f)).placed(around(0.5f, 0.2f * radius));
    mesh.add(plate(dice, 5, 0.26f * radius, 0.13f).placed(around(0.05f, 0.74f * radius)));
    if (seed % 2 == 0) mesh.add(peak(dice, 0.34f * radius, 0.6f * radius).placed(around(0.45f, 0.3f * radius)));
    return mesh;
}

Mesh driftIceMesh(int seed, float radius) {
    constexpr int PIECES = 4;
    Dice dice(seed);
    Mesh mesh;
    for (int i = 0; i < PIECES; ++i) {
        // The pieces measure 0.5, 0.4, 0.3 and 0.2 of the radius, a quarter turn apart, each
        // pushed out until it could just touch the full radius.
        const float size = radius * (0.5f - 0.1f * float(i));
        mesh.add(plate(dice, 6, size, 0.08f + 0.15f * size).placed(around(float(i) / PIECES, radius - size)));
    }
    return mesh;
}

Mesh seaMesh(float brash) {
    constexpr int CELLS = 12;  // in a period
    constexpr float CELL = SEA_PERIOD / CELLS;
    constexpr float SWELL = 0.13f;
    // Seeds by the cell's place within the period, which is what makes the sea repeat. The second
    // remainder brings negative places into range: column -1 gives 11, as column 11 does.
    const auto diceAt = [](int column, int row) {
        return Dice((column % CELLS + CELLS) % CELLS * CELLS + (row % CELLS + CELLS) % CELLS);
    };
    // Derived anew from its own seed, so the cells that share a corner agree on it and leave no
    // crack.
    const auto corner = [&](int column, int row) {
        Dice dice = diceAt(column, row);
        return Vec3{float(column) + dice(-0.3f, 0.3f), dice(0, SWELL), float(row) + dice(-0.3f, 0.3f)} * CELL;
    };

    Mesh water;
    Mesh looseIce;
    for (int row = -CELLS - 3; row < 4 * CELLS; ++row) {
        const int halfWidth = CELLS + 2 + std::max(row - CELLS, 0) / 3;  // as the view widens
        for (int column = -halfWidth; column < halfWidth; ++column) {
            // The shift keeps a cell from repeating the draws that shaped its own first corner.
            Dice dice = diceAt(column + 5, row + 7);
            const std::array cell{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                  corner(column, row + 1)};
            // Picks the diagonal that splits the cell: from corner 0 to 2, or from 1 to 3.
            const size_t first = dice() < 0.5f ? 0 : 1;
            water.addTriangle(cell[first], cell[first + 1], cell[first + 2], mix(DEEP_WATER, WATER, dice()));
            water.addTriangle(cell[first], cell[first + 2], cell[(first + 3) % 4], mix(DEEP_WATER, WATER, dice()));
            const bool isNear = row < 2 * CELLS && std::abs(column) < CELLS;
            if (isNear && dice() < brash) addBrash(looseIce, dice, {cell[0].x, 0, cell[0].z}, 0.25f + 0.45f * brash);
        }
    }
    // The swell stays in the normals alone: the facets catch the light, and the floes' shores stay level.
    for (MeshVertex& vertex : water.vertices) vertex.position.y = 0;
    // Added after the water is flattened, or the loose ice would lose its height too.
    return water.add(looseIce);
}

Mesh crystalRingMesh(float radius) {
    constexpr int CRYSTALS = 24;
    Dice dice(7);
    Mesh ring = Mesh::torus(radius, 0.12f, 12, 4).faceted().placed(Vec3(0), {90, 0, 0});
    for (int i = 0; i < CRYSTALS; ++i) {
        const float length = i % 4 == 0 ? 1.15f : dice(0.4f, 0.7f);
        const Mesh crystal = Mesh::lathe({{0.05f, 0}, {0.11f + 0.08f * length, 0.6f * length}, {0, length}}, 5);
        const Color tint = mix(Color::hex(0x8CD8FF), Color::white(), dice());
        // Stands the crystal on top of the ring, then turns it about the centre in steps of 15
        // degrees. Multiplying before dividing keeps the whole-number steps exact.
        ring.add(crystal.faceted().tinted(tint).placed({0, radius, 0}).placed(Vec3(0), {0, 0, 360 * i / CRYSTALS}));
    }
    return ring;
}
