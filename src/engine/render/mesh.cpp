/*
 * Builds meshes on the processor as plain grids of vertices. The primitives go through `sheet`,
 * which settles the winding and the texture coordinates while a callback supplies positions and
 * normals; flat ones reach it through `face`, round ones by turning a profile about y. `placed`,
 * `tinted` and `faceted` return changed copies, while `addTriangle` and `add` append in place.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float TURN = glm::two_pi<float>();

// A sheet of cells. Seen from outside, columns run to the right and rows upward.
template <class VertexAt>
Mesh sheet(int columns, int rows, VertexAt vertexAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(float(column) / columns, float(row) / rows);
            mesh.vertices.push_back(vertexAt(uv, row));
            mesh.vertices.back().uv = uv;
            // The first row and column have no cell before them; any later vertex closes the cell
            // to its lower left. With 2 columns a row holds 3 vertices, so vertex 4 has 1 below it
            // and adds the triangles 0, 1, 4 and 0, 4, 3.
            if (row == 0 || column == 0) continue;
            const auto here = uint32_t(mesh.vertices.size() - 1);
            const uint32_t below = here - (columns + 1);
            mesh.indices.insert(mesh.indices.end(), {below - 1, below, here, below - 1, here, here - 1});
        }
    }
    return mesh;
}

Vec3 unitOrUp(Vec3 vector) {
    // A triangle without area or a direction that cancels out has length 0, and dividing by it
    // would put NaN into the normal.
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

// The world is left-handed, hence the order.
Vec3 faceNormal(Vec3 right, Vec3 up) {
    return unitOrUp(glm::cross(up, right));
}

Mesh face(Vec3 centre, Vec3 right, Vec3 up, int columns, int rows) {
    return sheet(columns, rows, [&](Vec2 uv, int) {
        return MeshVertex{centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), faceNormal(right, up)};
    });
}

// Turns a (radius, y) pair about y. The seam lies at the back, +z.
Vec3 turned(Vec2 point, float share) {
    // Share 0 gives +z, 0.25 gives -x and 0.5 gives -z, so the middle of a picture faces front.
    return {-point.x * std::sin(share * TURN), point.y, point.x * std::cos(share * TURN)};
}

// The part of a circle about (`centre`, 0) that begins at its lowest point and rises on the outside, turned about y.
Mesh turnedArc(float centre, float radius, float turns, int sides, int rows) {
    return sheet(sides, rows, [&](Vec2 uv, int) {
        // `outward` goes from straight down at 0 through the outside at a quarter turn. Half a
        // turn about centre 0 therefore runs from pole to pole, and a whole turn closes a tube. It
        // doubles as the normal.
        const Vec2 outward(std::sin(uv.y * turns * TURN), -std::cos(uv.y * turns * TURN));
        return MeshVertex{turned(Vec2(centre, 0) + outward * radius, uv.x), turned(outward, uv.x)};
    });
}

}  // namespace

Mesh Mesh::sphere(float radius, int sides) {
    // One row would have nothing but the two poles, so there are at least two, which gives an
    // equator.
    return turnedArc(0, radius, 0.5f, sides, std::max(2, sides / 2));
}

Mesh Mesh::torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return turnedArc(radius, tubeRadius, 1, sides, tubeSides);
}

Mesh Mesh::box(Vec3 size, int cellsAlongZ) {
    const Vec3 x(size.x, 0, 0);
    const Vec3 y(0, size.y, 0);
    const Vec3 z(0, 0, size.z);
    Mesh mesh;
    for (const float side : {1.0f, -1.0f}) {
        // `side` flips the centre and one axis together, which turns the normal of the opposite
        // face outward as well.
        mesh.add(face(y * side / 2.0f, x * side, z, 1, cellsAlongZ));
        mesh.add(face(x * side / 2.0f, z * side, y, cellsAlongZ, 1));
        mesh.add(face(z * side / 2.0f, -x * side, y, 1, 1));
    }
    return mesh;
}

Mesh Mesh::cylinder(float radius, float height, int sides) {
    const Vec2 bottom(radius, -height / 2);
    const Vec2 top(radius, height / 2);
    return lathe({{0, bottom.y}, bottom, bottom, top, top, {0, top.y}}, sides);
}

Mesh Mesh::cone(float radius, float height, int sides) {
    const Vec2 bottom(radius, -height / 2);
    return lathe({{0, bottom.y}, bottom, bottom, {0, height / 2}}, sides);
}

Mesh Mesh::quad(Vec2 size) {
    return face(Vec3(0), {size.x, 0, 0}, {0, size.y, 0}, 1, 1);
}

Mesh Mesh::plane(Vec2 size, int cellsAlongX, int cellsAlongZ) {
    return face(Vec3(0), {size.x, 0, 0}, {0, 0, size.y}, cellsAlongX, cellsAlongZ);
}

Mesh Mesh::lathe(const std::vector<Vec2>& outline, int sides) {
    if (outline.size() < 2) return {};
    const int last = int(outline.size()) - 1;
    return sheet(sides, last, [&](Vec2 uv, int row) {
        // The normal is square to the line between the neighbouring points. At a repeated point
        // one neighbour is the point itself, so each copy takes the slope of its own side: a
        // cylinder's rim gets one normal facing down and one facing out.
        const Vec2 along = outline[std::min(row + 1, last)] - outline[std::max(row - 1, 0)];
        return MeshVertex{turned(outline[row], uv.x), unitOrUp(turned({along.y, -along.x}, uv.x))};
    });
}

Mesh& Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    for (const Vec3 corner : {a, b, c}) {
        indices.push_back(uint32_t(vertices.size()));
        vertices.push_back({corner, faceNormal(b - a, c - a), Vec2(0), color});
    }
    return *this;
}

Mesh& Mesh::add(const Mesh& part) {
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const uint32_t index : part.indices) indices.push_back(first + index);
    return *this;
}

Mesh Mesh::placed(Vec3 position, Vec3 angles, Vec3 scale) const {
    const Quat rotation = rotationFromAngles(angles);
    // Normals scale by the inverse of the scale; these products are that inverse times the
    // determinant, without dividing by a scale of 0. With (2, 1, 1) the normal (1, 1, 0) becomes
    // (1, 2, 0), still square to the stretched slope (2, -1, 0).
    const Vec3 normalScale(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y);
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    Mesh mesh = *this;
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = position + rotation * (vertex.position * scale);
        vertex.normal = rotation * unitOrUp(vertex.normal * (mirrored ? -normalScale : normalScale));
    }
    // Mirroring turns triangles inside out. Reversing the whole list keeps the triples together
    // and swaps the winding of each.
    if (mirrored) std::ranges::reverse(mesh.indices);
    return mesh;
}

Mesh Mesh::tinted(Color color) const {
    Mesh mesh = *this;
    for (MeshVertex& vertex : mesh.vertices) vertex.color = vertex.color * color;
    return mesh;
}

Mesh Mesh::faceted() const {
    Mesh mesh;
    // Corners are copied instead of shared, because a shared vertex could hold just one of the
    // normals that meet there.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corner = [&](size_t i) { return vertices[indices[first + i]]; };
        const Vec3 normal =
            faceNormal(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (size_t i = 0; i < 3; ++i) {
            mesh.indices.push_back(uint32_t(mesh.vertices.size()));
            mesh.vertices.push_back({corner(i).position, normal, corner(i).uv, corner(i).color});
        }
    }
    return mesh;
}
