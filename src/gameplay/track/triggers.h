// The triggers that clear the track behind the runner and that end a run. Each needs a collider on its node.
#pragma once

#include <functional>

#include "engine/physics/collider.h"

/// The tag of the hop mode's ball.
inline constexpr const char* BALL_TAG = "Ball";

bool isCharacter(const Collider& collider);
bool isBall(const Collider& collider);
/// Either of the two, unless the run has ended: a contact during a death or the end flight does nothing.
bool isPlayerInRun(const Collider& collider);

/// Something other than a platform that goes when the destroyer has passed it.
class Recyclable : public Component {
public:
    std::function<void()> onRecycle;

    void recycle() const;
};

/// Follows the runner and hands back what it has passed.
class PlatformDestroyer : public Component, public TriggerListener {
public:
    void onTriggerExit(Collider& other) override;
};

/// Ends the run of a character that comes along the road.
class ObstacleTrigger : public Component, public TriggerListener {
public:
    void onTriggerEnter(Collider& other) override;
};

/// Ends the run of a ball that has fallen.
class DeathTrigger : public Component, public TriggerListener {
public:
    void onTriggerEnter(Collider& other) override;
};
