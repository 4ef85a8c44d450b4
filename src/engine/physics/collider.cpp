/*
 * Ties colliders to their node: enabling one registers it with Contacts, and shape() gives its
 * volume in the world from the node's present transform.
 */
#include "engine/physics/collider.h"

#include "engine/physics/contacts.h"
#include "engine/scene/node.h"

void Collider::onEnable() {
    isHeard_ = node().get<TriggerListener>() != nullptr;
    // Otherwise one switched on again would sweep from where it last stood.
    skipSweep();
    Contacts::add(*this);
}

void Collider::onDisable() {
    Contacts::remove(*this);
}

bool Collider::hasTag(std::string_view tag) const {
    return node().tag() == tag;
}

Volume Collider::shape() const {
    Volume shape = shapeAtScale(node().worldScale());
    shape.centre = node().toWorld(centre);
    return shape;
}

Volume BoxCollider::shapeAtScale(Vec3 scale) const {
    return {.halfSize = glm::abs(size) * scale / 2.0f, .axes = glm::mat3_cast(node().rotation())};
}

Volume SphereCollider::shapeAtScale(Vec3 scale) const {
    // A sphere stays a sphere under uneven scale: radius 1 at (1, 3, 2) gives 3.
    return {.isSphere = true, .halfSize = Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}
