// Gravity, bodies in free flight, and the downward ray.
#pragma once

#include <optional>

#include "engine/physics/collider.h"

/// Carries its node along an exact parabola.
class Body final : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    Vec3 velocity{0};
    bool useGravity = true;
};

namespace physics {

inline constexpr Vec3 EARTH_GRAVITY{0, -9.81f, 0};

Vec3 gravity();
void setGravity(Vec3 gravity);

struct Hit {
    Collider* collider;
    float distance;
};

/// The nearest collider straight below, as things stand now. One that holds the origin is not hit, and with a tag
/// given, neither is one without it.
std::optional<Hit> raycastDown(Vec3 origin, float length, std::string_view tag = {});

/// Moves the bodies and reports contacts. The loop's to call.
void step();

}  // namespace physics
