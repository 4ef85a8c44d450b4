// Gathers tinted, textured triangles into as few draw calls as their order allows. Everything but meshes is made of
// them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/gpu/device_state.h"
#include "engine/render/gpu/view.h"

/// The colour as a vertex carries it.
inline Pixel premultiplied(Color color, bool additive) {
    const float alpha = clamp01(color.a) * 255;
    const auto byte = [alpha](float share) { return uint8_t(std::max(0.0f, clamp01(share) * alpha) + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

class SpriteBatch {
public:
    struct Vertex {
        Vec3 position;
        float bends;
        Vec2 uv;
        Pixel color;
    };

    explicit SpriteBatch(DeviceState& device);

    void setView(const View& view);
    /// In pixels of the framebuffer; nothing lifts the limit.
    void setScissor(const std::optional<Rect>& scissor);
    /// Opens a shape drawn from that region. `solid` says that its colours hide what lies behind.
    void begin(const Region& region, bool solid = false);
    unsigned texture() const { return region_.texture; }

    void add(const Vertex& vertex) { vertices_.push_back(vertex); }
    /// Corners count from the shape's first vertex.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        for (const uint32_t corner : {a, b, c}) indices_.push_back(first_ + corner);
    }
    /// Joins the shape's vertices, which were added row by row, into a sheet.
    void joinRows(size_t columns);

    void flush();

private:
    DeviceState& device_;
    Program program_;
    ViewUniforms viewUniforms_;
    VertexArray layout_;
    Buffer vertexBuffer_{Buffer::Kind::Vertices};
    Buffer indexBuffer_{Buffer::Kind::Indices};

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    uint32_t first_ = 0;
    Region region_;
    bool blending_ = true;
    std::optional<Rect> scissor_;
};
