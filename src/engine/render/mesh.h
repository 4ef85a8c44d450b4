// Shapes made in code, as plain values: `Mesh::cone(0.2f, 1).placed({0, 0, 1}, {90, 0, 0}).tinted(red)`.
// The primitives are centred on the origin and stand along y.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/math.h"

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  // (0, 0) is the picture's bottom left
    Color color;

    bool operator==(const MeshVertex&) const = default;
};

/// Light, fog and the bend are worked out at the vertices, so large or long surfaces need cells.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise as seen from outside

    /// A picture wraps around it like a map of the world.
    static Mesh sphere(float radius, int sides = 32);
    static Mesh box(Vec3 size, int cellsAlongZ = 1);
    static Mesh cylinder(float radius, float height, int sides = 24);
    static Mesh cone(float radius, float height, int sides = 24);
    static Mesh torus(float radius, float tubeRadius, int sides = 32, int tubeSides = 12);
    /// Upright, facing -z.
    static Mesh quad(Vec2 size);
    /// Level, facing up; `size` is along x and z.
    static Mesh plane(Vec2 size, int cellsAlongX = 1, int cellsAlongZ = 1);
    /// An outline of (radius, y) points, listed from the bottom up, turned about y. Repeat a point for a sharp edge.
    static Mesh lathe(const std::vector<Vec2>& outline, int sides = 24);

    /// Flat-shaded. The corners run counter-clockwise as seen from outside.
    Mesh& addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = {});
    Mesh& add(const Mesh& part);

    Mesh placed(Vec3 position, Vec3 angles = Vec3(0), Vec3 scale = Vec3(1)) const;
    Mesh tinted(Color color) const;
    /// Every triangle lit as the flat face it is; also the way to mend the normals after moving vertices.
    Mesh faceted() const;

    bool operator==(const Mesh&) const = default;
};
