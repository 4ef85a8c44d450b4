#include "engine/render/gpu/camera_pass.h"

#include <GLES3/gl3.h>

#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

void CameraPass::draw(const Camera& camera) {
    prepare(camera);
    gather();
    if (!solids_.empty()) drawSolids();

    std::ranges::sort(sorted_, {}, [](const Sorted& item) { return std::tie(item.order, item.nearness, item.serial); });
    for (const Sorted& item : sorted_) item.renderer->draw(*this);
    sprites_.flush();
    meshes_.flush();
    glDisable(GL_DEPTH_TEST);
}

void CameraPass::prepare(const Camera& camera) {
    camera_ = &camera;
    eye_ = camera.node().position();
    axes_ = glm::mat3_cast(camera.node().rotation());
    view_ = {camera.viewProjection()};
    if (!camera.orthographic && !WorldBend::enabled().empty()) {
        const WorldBend& bend = *WorldBend::enabled().back();
        view_.bendRate = Vec2(bend.leftRightSize, bend.upDownSize) * bend.strength;
        view_.bendStart = Vec2(bend.leftRightOffset, bend.upDownOffset) + (eye_.z + bend.start);
    }
    sprites_.setView(view_);

    MeshScene scene{view_, camera.orthographic ? eye_ - forward() * 1000.0f : eye_};
    if (!Lighting::enabled().empty()) {
        scene.light = Lighting::enabled().back()->light;
        if (!camera.orthographic) scene.fog = Lighting::enabled().back()->fog;
    }
    meshes_.setScene(scene);
}

void CameraPass::gather() {
    solids_.clear();
    sorted_.clear();
    for (const Renderer* renderer : Renderer::enabled()) {
        if (!(camera_->layers & layerMask(renderer->node().layer())) || renderer->alpha() <= 0) continue;
        const float nearness = glm::dot(eye_ - renderer->node().position(), forward());
        if (!std::isfinite(nearness)) continue;
        const Sorted item{renderer->sortingOrder, nearness, renderer->serial_, renderer};
        if (renderer->isSolid()) {
            solids_.push_back({MeshBatch::kindOf(static_cast<const MeshRenderer&>(*renderer)), 0, item});
        } else {
            sorted_.push_back(item);
        }
    }
}

// Leaves the depth test on, so that all that follows is hidden by the solids without hiding anything itself.
void CameraPass::drawSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Each kind is drawn together, near to far within it, and the kinds in the order that the first renderer of each
    // was made. Where two surfaces lie at one depth, the one drawn last shows, so that order must not hang on where
    // their meshes happen to lie in memory: a replay would not show the same picture.
    std::ranges::sort(solids_, {}, [](const Solid& solid) { return std::tie(solid.kind, solid.item.serial); });
    for (size_t i = 0; i < solids_.size(); ++i) {
        const bool sameKind = i > 0 && solids_[i].kind == solids_[i - 1].kind;
        solids_[i].firstSerial = sameKind ? solids_[i - 1].firstSerial : solids_[i].item.serial;
    }
    std::ranges::sort(solids_, {}, [](const Solid& solid) {
        return std::tuple(solid.firstSerial, -solid.item.nearness, solid.item.serial);
    });
    for (const Solid& solid : solids_) solid.item.renderer->draw(*this);
    meshes_.flush();
    glDepthMask(GL_FALSE);
}

Vec3 CameraPass::toEye(Vec3 point) const {
    return camera_->orthographic ? -forward() : eye_ - point;
}

Region CameraPass::regionOf(const Picture& picture) const {
    return picture ? textures_.deep(picture) : textures_.deepWhite(sprites_.texture());
}

SpriteBatch& CameraPass::sprites() const {
    meshes_.flush();
    return sprites_;
}

void CameraPass::add(const MeshRenderer& renderer) const {
    sprites_.flush();
    meshes_.add(renderer);
}

void CameraPass::addQuad(const Region& region, Vec3 centre, Vec3 across, Vec3 along, Pixel color, bool bends) const {
    SpriteBatch& batch = sprites();
    batch.begin(region);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 side = corner * 2.0f - 1.0f;
        batch.add({centre + across * side.x + along * side.y, float(bends), region.at(corner), color});
    }
    batch.joinRows(2);
}
