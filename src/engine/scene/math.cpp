/*
 * Turns angles in degrees into quaternions and back, and finds the shortest turn between two
 * angles.
 */
#include "engine/scene/math.h"

#include <cmath>

Quat rotationFromAngles(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 anglesFromRotation(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // The forward axis's drop against its level length gives the pitch: 90 when it points straight
    // down.
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

float shortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340, which leaves a turn of 20.
    return std::remainder(to - from, 360.0f);
}
