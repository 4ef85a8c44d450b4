// A lit mesh with depth. Renderers of equal meshes with the same texture share one draw call, whatever their colours.
#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

/// Where a repeating texture starts, in repeats. The pictures between frames take it the short way round, so that one
/// that scrolls and wraps at a whole repeat never runs back.
struct TextureOffset {
    Vec2 repeats{0, 0};
};

inline TextureOffset mix(TextureOffset from, TextureOffset to, float share) {
    const Vec2 step = to.repeats - from.repeats;
    return {from.repeats + (step - glm::round(step)) * share};
}

struct Material {
    motion::Shown<Color> color;
    Picture texture;  // repeats
    Vec2 tiling{1, 1};
    motion::Shown<TextureOffset> offset;
    /// From 0, shaded by the scene's light, to 1, showing its own colours whatever the light.
    float selfLit = 0;
    Color emission = Color::black();  // added everywhere
    Color rim = Color::black();       // added where the surface turns away from the eye
    /// Sorted among the sprites instead of hiding them. An alpha below 1, or adding, has the same effect; this is for
    /// alpha in the texture or the vertices.
    bool transparent = false;
    /// Fades the outline of a round, convex body so that it has no steps. Makes it transparent.
    bool softEdge = false;
    bool doubleSided = false;
    bool fogged = true;
};

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(const Mesh& mesh, const Material& material = {});
    /// A change to a shared material shows on all who share it.
    MeshRenderer(const Mesh& mesh, std::shared_ptr<Material> material);

    const Mesh& mesh() const { return *mesh_; }
    void setMesh(const Mesh& mesh);

    Material& material() const { return *material_; }
    void setMaterial(const Material& material) { setMaterial(std::make_shared<Material>(material)); }
    void setMaterial(std::shared_ptr<Material> material);

private:
    friend class MeshBatch;

    bool isSolid() const override;
    void draw(CameraPass& pass) const override;

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
};
