#include "engine/physics/shape.h"

#include <cmath>

namespace {

// The part of a way, 0 to 1, that is still in question.
struct Span {
    float first = 0;
    float last = 1;

    // Keeps the part in which `start + speed * t` is no further than `reach` from 0.
    void narrow(float start, float speed, float reach) {
        if (std::abs(speed) < 1e-7f) {
            if (std::abs(start) > reach) last = -1;
            return;
        }
        const float one = (-reach - start) / speed;
        const float other = (reach - start) / speed;
        first = std::max(first, std::min(one, other));
        last = std::min(last, std::max(one, other));
    }

    std::optional<float> beginning() const { return first <= last ? std::optional(first) : std::nullopt; }
};

std::optional<float> pointAgainstSphere(Vec3 start, Vec3 travel, float radius) {
    const float outside = glm::dot(start, start) - radius * radius;
    if (outside <= 0) return 0;
    const float approach = -glm::dot(start, travel);
    const float speedSquared = glm::dot(travel, travel);
    const float discriminant = approach * approach - speedSquared * outside;
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    const float time = (approach - std::sqrt(discriminant)) / speedSquared;
    return time <= 1 ? std::optional(time) : std::nullopt;
}

// `start` counts from the box's centre.
std::optional<float> sphereAgainstBox(Vec3 start, Vec3 travel, float radius, const Volume& box) {
    const Vec3 from = start * box.axes;
    const Vec3 way = travel * box.axes;
    Span span;
    for (int axis = 0; axis < 3; ++axis) span.narrow(from[axis], way[axis], box.halfSize[axis] + radius);
    const auto beginning = span.beginning();
    if (!beginning) return std::nullopt;

    // That grown box has square edges where it should have round ones. The gap is convex along the way, so a search
    // by thirds finds the closest approach.
    const auto gap = [&](float time) {
        return glm::length(glm::max(glm::abs(from + way * time) - box.halfSize, Vec3(0)));
    };
    for (int round = 0; round < 20; ++round) {
        const float third = (span.last - span.first) / 3;
        const float early = gap(span.first + third);
        const float late = gap(span.last - third);
        if (std::min(early, late) <= radius + 1e-6f) return beginning;
        if (early < late) {
            span.last -= third;
        } else {
            span.first += third;
        }
    }
    return std::nullopt;
}

// Two boxes touch while no face's normal and no pair of edges' normal separates them.
std::optional<float> boxAgainstBox(Vec3 start, Vec3 travel, const Volume& a, const Volume& b) {
    Span span;
    const auto tryAxis = [&](Vec3 axis) {
        if (glm::dot(axis, axis) < 1e-8f) return;
        const float reach =
            glm::dot(glm::abs(axis * a.axes), a.halfSize) + glm::dot(glm::abs(axis * b.axes), b.halfSize);
        span.narrow(glm::dot(start, axis), glm::dot(travel, axis), reach);
    };
    for (int i = 0; i < 3 && span.beginning(); ++i) {
        tryAxis(a.axes[i]);
        tryAxis(b.axes[i]);
        for (int j = 0; j < 3; ++j) tryAxis(glm::cross(a.axes[i], b.axes[j]));
    }
    return span.beginning();
}

}  // namespace

std::optional<float> sweep(const Volume& moving, Vec3 travel, const Volume& still) {
    const Vec3 start = moving.centre - travel - still.centre;
    if (moving.isSphere && still.isSphere) {
        return pointAgainstSphere(start, travel, moving.halfSize.x + still.halfSize.x);
    }
    if (moving.isSphere) return sphereAgainstBox(start, travel, moving.halfSize.x, still);
    if (still.isSphere) return sphereAgainstBox(-start, -travel, still.halfSize.x, moving);
    return boxAgainstBox(start, travel, moving, still);
}

std::optional<float> depthBelow(Vec3 origin, float length, const Volume& shape) {
    const Vec3 travel(0, -length, 0);
    const auto time = sweep({.isSphere = true, .centre = origin + travel}, travel, shape);
    if (!time || *time == 0) return std::nullopt;
    return *time * length;
}
