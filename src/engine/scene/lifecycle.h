// Takes components through their lives: creation, enabling, the per-frame calls and destruction.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/scene/component.h"

class Lifecycle {
public:
    enum Step : uint8_t { PHYSICS_UPDATE, UPDATE, LATE_UPDATE, STEP_COUNT };

    /// While one exists, new components wait; they are created when the outermost ends. See `instantiate`.
    class Building {
    public:
        Building();
        Building(const Building&) = delete;
        ~Building();

    private:
        uint64_t firstSerial_;
    };

    /// Creates what was added outside a template, and starts what has not started.
    static void settle();
    static void run(Step step);
    static void freeDestroyed();
    static void notifyApplicationPause(bool paused);

private:
    friend class Component;
    friend class Node;

    /// The steps that `T` overrides, as bits, so that a frame calls nothing empty.
    template <class T>
    static constexpr uint8_t stepsOf() {
        using Inherited = void (Component::*)();
        const bool physics = !requires {
            requires std::same_as<decltype(&T::physicsUpdate), Inherited>;
        };
        const bool update = !requires {
            requires std::same_as<decltype(&T::update), Inherited>;
        };
        const bool late = !requires {
            requires std::same_as<decltype(&T::lateUpdate), Inherited>;
        };
        return uint8_t(physics << PHYSICS_UPDATE | update << UPDATE | late << LATE_UPDATE);
    }

    static void prepareFor(Node& node);
    static void introduce(Component& component);
    static void admit(Component& component);
    static void onActivityChanged(Node& node);
    static void refresh(Component& component);
    static void destroy(Component& component);
    static void destroy(Node& node);

    static void wakeFrom(uint64_t firstSerial);
    static void collect(const Node& node, bool onlyActive);
    static void enlist(Component& component);
};
