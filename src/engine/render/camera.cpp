/*
 * Converts between the world, the camera's view and the screen, and picks the main camera. Both
 * directions of conversion rest on `viewSize`, so a change there moves drawing and picking alike.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/node.h"

Camera* Camera::main() {
    const auto cameras = enabled();
    // Pairs compare their first part first, so any perspective camera outranks every orthographic
    // one, whatever their orders.
    const auto rank = [](const Camera* camera) { return std::pair(!camera->orthographic, camera->order); };
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, rank);
}

float Camera::aspect() const {
    return screen::aspect();
}

Vec2 Camera::viewSize(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return Vec2(aspect(), 1) * 2.0f * halfHeight;
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = viewSize() / 2.0f;
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearPlane, farPlane);
    // The conjugate of a unit rotation is its inverse: the world is moved and turned opposite to
    // the camera.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(node().rotation()) * (point - node().position());
    // Keeps the division finite for a point level with the camera; the z returned is still 0.
    const float distance = seen.z == 0 ? 1e-6f : seen.z;
    return {(Vec2(seen) / viewSize(distance) + 0.5f) * screen::size(), seen.z};
}

Vec3 Camera::screenToWorld(Vec2 point, float distance) const {
    const Vec3 seen((point / screen::size() - 0.5f) * viewSize(distance), distance);
    return node().position() + node().rotation() * seen;
}
