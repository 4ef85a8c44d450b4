// The enabled colliders and which of them touch. Private to the physics.
#pragma once

#include <span>

class Collider;

class Contacts {
public:
    static void add(Collider& collider);
    static void remove(Collider& collider);
    static std::span<Collider* const> colliders();

    /// Finds what entered and left since the last step and tells the listeners, in the order it happened.
    static void step();
};
