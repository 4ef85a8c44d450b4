// One behaviour of a node. Make one with `Node::add`.
#pragma once

#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Node;

class Component : public Tracked {
public:
    Component();

    /// Valid from the constructor on.
    Node& node() const { return *node_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// True between `onEnable` and `onDisable`.
    bool isLive() const { return live_; }

    /// Disables this component and empties every `Ref` to it; it is freed at the end of the frame.
    void destroy();

    /// Runs the routine up to its first wait. It ends when the node is deactivated or destroyed, and on an inactive
    /// node it never begins.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

    /// Once, when the node is first active and its template has finished wiring it.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    /// Each frame before physics, unless the time scale is 0.
    virtual void physicsUpdate() {}
    virtual void update() {}
    /// Each frame after routines and tweens.
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    /// After `onDisable`, if the component was ever created. `Ref`s to what goes with it are still good.
    virtual void onDestroy() {}
    /// The app went to the background (true) or came back (false).
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class Lifecycle;

    Node* node_;
    uint64_t serial_;       // the order of building
    uint8_t steps_ = 0;     // the per-frame calls that it overrides
    uint8_t enlisted_ = 0;  // the per-frame lists that it stands in
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool hasRoutines_ = false;
};
