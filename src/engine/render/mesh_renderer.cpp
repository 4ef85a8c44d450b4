/*
 * Ties a mesh and a material to a camera pass. Meshes given to a renderer pass through `shared`,
 * so renderers of equal meshes hold the same object, and changing one renderer's mesh swaps its
 * pointer without touching the others.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/gpu/camera_pass.h"

namespace {

// Equal meshes become one, which is what lets their renderers share a draw call.
std::shared_ptr<const Mesh> shared(const Mesh& mesh) {
    // Weak entries let a mesh go with its last renderer. Expired ones are erased first, so `lock`
    // below finds a mesh to compare.
    static std::vector<std::weak_ptr<const Mesh>> known;
    std::erase_if(known, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : known) {
        if (auto candidate = entry.lock(); *candidate == mesh) return candidate;
    }
    auto copy = std::make_shared<const Mesh>(mesh);
    known.push_back(copy);
    return copy;
}

}  // namespace

MeshRenderer::MeshRenderer(const Mesh& mesh, const Material& material)
    : MeshRenderer(mesh, std::make_shared<Material>(material)) {}

MeshRenderer::MeshRenderer(const Mesh& mesh, std::shared_ptr<Material> material)
    : mesh_(shared(mesh)), material_(std::move(material)) {}

void MeshRenderer::setMesh(const Mesh& mesh) {
    mesh_ = shared(mesh);
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
}

bool MeshRenderer::isSolid() const {
    return !additive && !material_->transparent && !material_->softEdge && material_->color.shown().a * alpha() >= 1;
}

void MeshRenderer::draw(CameraPass& pass) const {
    if (!mesh_->indices.empty()) pass.add(*this);
}
