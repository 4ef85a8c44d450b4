#include "engine/render/trail_renderer.h"

#include "engine/render/gpu/camera_pass.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

TrailRenderer::TrailRenderer(TrailSettings initial) : settings(std::move(initial)) {
    sortingOrder = settings.sortingOrder;
    additive = settings.additive;
    joints_.reserve(size_t(settings.lifetime * frame::RATE) + 8);
    settings.picture.warmUp();
}

void TrailRenderer::clear() {
    joints_.clear();
    attached_ = false;
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    clear();
}

void TrailRenderer::lateUpdate() {
    for (Joint& joint : joints_) joint.age += frame::delta();
    attached_ = attached_ && emitting;
    if (emitting) follow();
    expire();
}

void TrailRenderer::follow() {
    const Vec3 position = node().position();
    if (node().leapt()) attached_ = false;  // a leap is no way travelled: a new ribbon begins where it landed
    if (!std::exchange(attached_, true)) {
        joints_.push_back({position, 0, true});
        joints_.push_back({position});
    } else if (glm::distance(joints_.back().position, joints_.end()[-2].position) >= settings.spacing) {
        joints_.push_back({position});
    } else {
        joints_.back() = {position};
    }
}

// The oldest joint slides along to where the ribbon ends now, so the tail shortens smoothly.
void TrailRenderer::expire() {
    const auto isOver = [this](const Joint& joint) { return joint.age > settings.lifetime; };
    auto living = std::ranges::find_if_not(joints_, isOver);
    if (living != joints_.begin() && living != joints_.end() && !living->beginsRibbon) {
        Joint& tail = living[-1];
        const float share = (tail.age - settings.lifetime) / (tail.age - living->age);
        tail = {glm::mix(tail.position, living->position, share), settings.lifetime, true};
        --living;
    }
    joints_.erase(joints_.begin(), living);
    if (joints_.size() < 2) clear();
}

void TrailRenderer::draw(CameraPass& pass) const {
    for (auto begin = joints_.begin(); begin != joints_.end();) {
        const auto end = std::ranges::find_if(begin + 1, joints_.end(), &Joint::beginsRibbon);
        drawRibbon(pass, {begin, end});
        begin = end;
    }
}

// From 1 where the way runs on to 0 where, as the eye sees it, it doubles back within `reach` of that joint.
float TrailRenderer::straightness(std::span<const Joint> ribbon, size_t index, float reach, Vec3 facing) {
    const auto wayTo = [&](size_t other) {
        return glm::cross(ribbon[other].position - ribbon[index].position, facing);
    };
    size_t before = index;
    size_t after = index;
    while (before > 0 && glm::length(wayTo(before)) < reach) --before;
    while (after + 1 < ribbon.size() && glm::length(wayTo(after)) < reach) ++after;
    const float lengths = glm::length(wayTo(before)) * glm::length(wayTo(after));
    return lengths > 1e-8f ? glm::smoothstep(-0.1f, 0.7f, -glm::dot(wayTo(before), wayTo(after)) / lengths) : 1;
}

void TrailRenderer::drawRibbon(CameraPass& pass, std::span<const Joint> ribbon) const {
    if (ribbon.size() < 2 || ribbon.front().age <= 0) return;
    const Region region = pass.regionOf(settings.picture);
    const float core = 1 - clamp01(settings.softness);
    const std::array<Vec2, 4> section{{{-1, 0}, {-core, 1}, {core, 1}, {1, 0}}};  // sideways, and strength
    SpriteBatch& batch = pass.sprites();
    batch.begin(region);
    Vec3 side(0);
    // Between frames the newest joint is where the node is shown, not where the latest frame left it.
    const bool followsNode = attached_ && ribbon.data() + ribbon.size() == joints_.data() + joints_.size();
    const auto positionOf = [&](size_t i) {
        return followsNode && i + 1 == ribbon.size() ? node().position() : ribbon[i].position;
    };
    for (size_t i = 0; i < ribbon.size(); ++i) {
        const Vec3 position = positionOf(i);
        const Vec3 heading = positionOf(std::min(i + 1, ribbon.size() - 1)) - positionOf(i == 0 ? 0 : i - 1);
        const Vec3 facing = settings.faceCamera ? glm::normalize(pass.toEye(position)) : Vec3(0, 1, 0);
        const Vec3 normal = glm::cross(heading, facing);
        // Where the way points at the eye the side flips over, which would twist the ribbon.
        if (glm::dot(normal, normal) > 1e-12f) side = glm::normalize(glm::dot(normal, side) < 0 ? -normal : normal);

        const float share = ribbon[i].age / ribbon.front().age;
        const float half = settings.width * settings.widthOverLength(share) / 2;
        Color tint = settings.colorOverLength(share) * color();
        tint.a *= straightness(ribbon, i, half, facing);  // a turn tighter than the ribbon is wide would show a fold
        for (const Vec2 point : section) {
            batch.add({position + side * half * point.x, float(bends), region.at({share, 0.5f + point.x / 2}),
                       premultiplied(tint.withAlpha(tint.a * point.y), additive)});
        }
    }
    batch.joinRows(section.size());
}
