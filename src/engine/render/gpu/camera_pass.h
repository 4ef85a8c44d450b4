// Draws what one camera sees, and gives the renderers the means to add themselves.
#pragma once

#include <vector>

#include "engine/render/gpu/mesh_batch.h"
#include "engine/render/gpu/sprite_batch.h"

class Camera;

class CameraPass {
public:
    CameraPass(SpriteBatch& sprites, MeshBatch& meshes, TextureStore& textures)
        : sprites_(sprites), meshes_(meshes), textures_(textures) {}

    void draw(const Camera& camera);

    // For renderers, while they draw

    Vec3 right() const { return axes_[0]; }
    Vec3 up() const { return axes_[1]; }
    Vec3 forward() const { return axes_[2]; }
    /// Not of unit length.
    Vec3 toEye(Vec3 point) const;
    bool isBent() const { return view_.isBent(); }

    /// White for an empty picture.
    Region regionOf(const Picture& picture) const;
    SpriteBatch& sprites() const;
    void add(const MeshRenderer& renderer) const;

    /// A parallelogram reaching `across` and `along` to either side of its centre.
    void addQuad(const Region& region, Vec3 centre, Vec3 across, Vec3 along, Pixel color, bool bends) const;

private:
    struct Sorted {
        int order;
        float nearness;
        uint64_t serial;
        const Renderer* renderer;
    };
    struct Solid {
        MeshBatch::Kind kind;
        uint64_t firstSerial;  // of the earliest renderer of that kind in this picture
        Sorted item;
    };

    void prepare(const Camera& camera);
    void gather();
    void drawSolids();

    SpriteBatch& sprites_;
    MeshBatch& meshes_;
    TextureStore& textures_;

    const Camera* camera_ = nullptr;
    View view_;
    Vec3 eye_{0};
    glm::mat3 axes_{1};
    std::vector<Solid> solids_;
    std::vector<Sorted> sorted_;
};
