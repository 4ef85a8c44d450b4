/*
 * Moves the enabled bodies, then has Contacts compare the colliders' new places with their last
 * ones. The downward ray asks the same list of enabled colliders, but reads their shapes at the
 * time of the call.
 */
#include "engine/physics/physics.h"

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace {

std::vector<Body*> bodies;
Vec3 currentGravity = physics::EARTH_GRAVITY;

}  // namespace

void Body::onEnable() {
    bodies.push_back(this);
}

void Body::onDisable() {
    std::erase(bodies, this);
}

namespace physics {

Vec3 gravity() {
    return currentGravity;
}

void setGravity(Vec3 gravity) {
    currentGravity = gravity;
}

std::optional<Hit> raycastDown(Vec3 origin, float length, std::string_view tag) {
    std::optional<Hit> nearest;
    for (Collider* collider : Contacts::colliders()) {
        if (!tag.empty() && !collider->hasTag(tag)) continue;
        const auto depth = depthBelow(origin, length, collider->shape());
        if (depth && (!nearest || *depth < nearest->distance)) nearest = Hit{collider, *depth};
    }
    return nearest;
}

void step() {
    const float delta = frame::delta();
    for (Body* body : bodies) {
        const Vec3 gain = body->useGravity ? currentGravity * delta : Vec3(0);
        // Half the gain gives the mean velocity of the step: from rest, with -9.81 and a delta of
        // 0.1, the gain is -0.981 and the move -0.04905, which is gravity * delta² / 2.
        body->node().translate((body->velocity + gain / 2.0f) * delta);
        body->velocity += gain;
    }
    Contacts::step();
}

}  // namespace physics
