// Boxes and spheres in world space, and where they touch.
#pragma once

#include <optional>

#include "engine/scene/math.h"

struct Volume {
    bool isSphere = false;
    Vec3 centre{0};
    Vec3 halfSize{0};   // a sphere has its radius in all three
    glm::mat3 axes{1};  // a box's own x, y and z, of length 1
};

/// Where in [0, 1] of its way `moving`, carried along `travel` to where it stands now, is found touching `still`.
std::optional<float> sweep(const Volume& moving, Vec3 travel, const Volume& still);

inline bool overlaps(const Volume& a, const Volume& b) {
    return sweep(a, Vec3(0), b).has_value();
}

/// How far below `origin` the shape begins, if within `length`. A shape that holds the origin is not hit.
std::optional<float> depthBelow(Vec3 origin, float length, const Volume& shape);
