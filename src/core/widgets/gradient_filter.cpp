/*
 * Gives a node's sprite, and its mesh if that has exactly four vertices, a colour for each corner
 * picked by the gradient's direction.
 */
#include "core/widgets/gradient_filter.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

void GradientFilter::apply() {
    // Bottom left, bottom right, top left, top right.
    const auto corners = gradientDirection == GradientDirection::Vertical
                             ? std::array{endColor, endColor, startColor, startColor}
                             : std::array{startColor, endColor, startColor, endColor};
    if (auto* sprite = node().get<SpriteRenderer>()) sprite->cornerColors = corners;

    auto* renderer = node().get<MeshRenderer>();
    if (!renderer || renderer->mesh().vertices.size() != corners.size()) return;
    Mesh quad = renderer->mesh();
    // The index follows the order of the corners: a vertex at uv (1, 0) gives 0 * 2 + 1 = 1, the
    // bottom right.
    for (MeshVertex& vertex : quad.vertices) vertex.color = corners[(vertex.uv.y > 0.5f) * 2 + (vertex.uv.x > 0.5f)];
    renderer->setMesh(quad);
}
