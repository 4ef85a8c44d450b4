// Trigger volumes. They stop nothing; they report who enters and leaves, and they answer rays.
#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class Collider;

/// A component that derives from this too hears of the contacts of the colliders on its node. It must be there by the
/// time they are enabled. A collider that is switched off or destroyed leaves without a word.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// Follows its node's position, rotation and scale. Its tag is its node's.
class Collider : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    bool hasTag(std::string_view tag) const;
    Volume shape() const;
    /// Its next move is a jump that touches nothing on the way. Any move of over 4 units in a frame is one anyway.
    void skipSweep() { lastCentre_.reset(); }

    Vec3 centre;
    /// When set, it is looked at only against colliders with this tag, or whose own listeners want to hear of it.
    std::string_view hearsOnly;

protected:
    explicit Collider(Vec3 centre) : centre(centre) {}

private:
    friend class Contacts;

    virtual Volume shapeAtScale(Vec3 scale) const = 0;

    std::optional<Vec3> lastCentre_;
    bool isHeard_ = false;
    bool isTouching_ = false;  // another at the start of the step
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 centre = Vec3(0)) : Collider(centre), size(size) {}

    Vec3 size;

private:
    Volume shapeAtScale(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 centre = Vec3(0)) : Collider(centre), radius(radius) {}

    float radius;

private:
    Volume shapeAtScale(Vec3 scale) const override;
};
