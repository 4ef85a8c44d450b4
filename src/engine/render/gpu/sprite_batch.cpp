/*
 * Collects textured triangles on the processor and draws them in one call for as long as texture,
 * sampling, blending, view and scissor stay the same. A caller names the region with begin(), adds
 * vertices and then joins them by indices. Changing any of those settings first flushes what is
 * pending, since it was meant for the old ones.
 */
#include "engine/render/gpu/sprite_batch.h"

#include <GLES3/gl3.h>

#include <string>

namespace {

constexpr std::string_view VERTEX_SHADER = R"(
    layout(location = 0) in vec4 positionAndBends;
    layout(location = 1) in vec2 vertexUv;
    layout(location = 2) in vec4 vertexColor;
    out vec2 uv;
    out vec4 tint;
    void main() {
        uv = vertexUv;
        tint = vertexColor;
        gl_Position = project(positionAndBends.xyz, positionAndBends.w);
    }
)";

constexpr std::string_view FRAGMENT_SHADER = R"(
    uniform sampler2D picture;
    in vec2 uv;
    in vec4 tint;
    out vec4 pixel;
    void main() {
        pixel = texture(picture, uv) * tint;
    }
)";

}  // namespace

SpriteBatch::SpriteBatch(DeviceState& device)
    : device_(device),
      program_(std::string(ViewUniforms::SOURCE).append(VERTEX_SHADER), FRAGMENT_SHADER),
      viewUniforms_(program_) {
    // The layout must be bound before the index buffer and the attributes, which it records.
    layout_.bind();
    indexBuffer_.bind();
    vertexBuffer_.bind();
    VertexArray::floats(0, 4, sizeof(Vertex), offsetof(Vertex, position));
    VertexArray::floats(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    glEnableVertexAttribArray(2);
    // Colour bytes are scaled to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    vertices_.reserve(1 << 14);
    indices_.reserve(1 << 16);
}

void SpriteBatch::setView(const View& view) {
    flush();
    glUseProgram(program_.id());
    viewUniforms_.set(view);
}

void SpriteBatch::setScissor(const std::optional<Rect>& scissor) {
    if (scissor == scissor_) return;
    flush();
    scissor_ = scissor;
    (scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (!scissor) return;
    // Rounds both edges rather than the size, so that adjoining rectangles meet: 10.4 to 20.6
    // becomes 10 to 21, a width of 11. An inverted rectangle gets size 0, as OpenGL refuses
    // negative ones.
    const glm::ivec2 corner = glm::round(scissor->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(scissor->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SpriteBatch::begin(const Region& region, bool solid) {
    const bool blending = !(solid && region.opaque);
    // Must flush before the fields below change, because flush() draws with them.
    if (region.texture != region_.texture || region.sampling != region_.sampling || blending != blending_) flush();
    region_ = region;
    blending_ = blending;
    first_ = uint32_t(vertices_.size());
}

// Joins the vertices since begin() as a grid, two triangles to a cell. With 3 columns and 6
// vertices, the first cell gives (0, 1, 4) and (0, 4, 3). An incomplete last row is ignored, and
// columns must be at least 1 for the loop to advance.
void SpriteBatch::joinRows(size_t columns) {
    const auto width = uint32_t(columns);
    const uint32_t count = uint32_t(vertices_.size()) - first_;
    for (uint32_t row = 0; row + 2 * width <= count; row += width) {
        for (uint32_t corner = row; corner + 1 < row + width; ++corner) {
            triangle(corner, corner + 1, corner + width + 1);
            triangle(corner, corner + width + 1, corner + width);
        }
    }
}

void SpriteBatch::flush() {
    if (!indices_.empty()) {
        glUseProgram(program_.id());
        layout_.bind();
        vertexBuffer_.fill(vertices_);
        indexBuffer_.fill(indices_);
        device_.bind(region_);
        DeviceState::setBlending(blending_);
        device_.draw(indices_.size());
    }
    // Vertices that no triangle uses yet are dropped too, and first_ is not reset, so call begin()
    // again before adding more.
    vertices_.clear();
    indices_.clear();
}
