// Vectors, rotations, rectangles and colours. x is right, y is up, z is forward; angles are degrees.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Applies roll (z), then pitch (x), then yaw (y). Positive pitch looks down, positive yaw turns right.
Quat rotationFromAngles(Vec3 degrees);
/// The reverse, with pitch in [-90, 90] and the others in [-180, 180].
Vec3 anglesFromRotation(Quat rotation);
/// The turn in [-180, 180] that leads from one angle to the other.
float shortestTurn(float from, float to);

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    Rect grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color fromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 vector() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }

    bool operator==(const Color&) const = default;
};

constexpr Color mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}
