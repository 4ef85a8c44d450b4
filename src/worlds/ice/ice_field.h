// The floes on the ice sea: a fixed set, laid in bands ahead of the runner and taken away behind it.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// One floe. Its node carries a trigger: a platform that touches it makes it sink.
class Theme3Ice : public Component, public TriggerListener {
public:
    static constexpr float SUNKEN_HEIGHT = -8;

    float coverRadius = 1;  // its extent along z
    Node* meshTransform = nullptr;
    bool isSinking = false;

    /// Rises anew where it has been put.
    void recycle();
    void sink();
    void show();
    void hide();

private:
    void onTriggerEnter(Collider& other) override;
    void onSinkEnded() { isSinking = false; }
};

class Theme3IceFactory : public Component {
public:
    using Ices = std::vector<Theme3Ice*>;

    /// Where the first band begins.
    static constexpr float START_Z = 20;

    float renderRangeX = 24;
    float renderRangeZ = 20;

    // Idle, and in use.
    Ices largeIces, mediumIces, smallIces;
    Ices activeLargeIces, activeMediumIces, activeSmallIces;

    float renderedPosZ = START_Z;  // where the next band begins

    void init(Node& runner, Node& recyclePoint);
    void startSpawning();
    void stopSpawning() { coroutineSpawning_.stop(); }
    /// Takes every floe away, and begins again at `START_Z` half a second later.
    void reset();

private:
    using Filter = bool (Theme3IceFactory::*)(const Theme3Ice& ice) const;

    Routine spawnIces();
    void checkToRender();
    Routine renderAsync();
    Routine makeIce(int count, Ices* sourceList, Ices* activeList);
    Vec3 calculatePosition(Vec3 pos) const;

    void checkToHideIces(Filter filter);
    void checkToHideList(Ices& activeList, Ices& sourceList, Filter filter);
    bool recycleFilter(const Theme3Ice& ice) const;
    bool resetFilter(const Theme3Ice& /*ice*/) const { return true; }

    Node* runner_ = nullptr;
    Node* recyclePoint_ = nullptr;
    RoutineHandle coroutineSpawning_;
    RoutineHandle rendering_;
};
