// The planet or spaceship that the player steers, with its trail, jump and death effects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gameplay/track/pool.h"

class ParticleSystem;
class TrailFx;

/// Its node stands on the ground. The first child is the body, which flies off at the end of a song; the body's first
/// child is the rolling group, which spins about its own centre, `RADIUS` (in the rush mode `RUSH_RADIUS`) above the
/// ground, and whose first child is the model that is seen. The avatar adds the collider.
class Character : public Component {
public:
    static constexpr float RADIUS = 0.145f;
    static constexpr float RUSH_RADIUS = 0.25f;

    // What the template wires. Each prefab builds on a new node under the parent; any of them may be absent.
    float jumpingPower = 0.6f;  // the height of a jump
    TrailFx* trailFx = nullptr;
    std::function<Node&(Node& parent)> prefabShadow;
    std::function<Node&(Node& parent)> prefabDieFx;  // plays by itself, for less than 1.7 s
    std::function<ParticleSystem&(Node& parent)> prefabJumpFx;
    std::string soundExplosion = "explosion";

    Node& body() const { return node().child(0); }
    Node& groupRolling() const { return body().child(0); }
    Node& model() const { return groupRolling().child(0); }

    void onCreate() override;

    /// Without a container there are no jump effects.
    void initJumpingFx(Node* fxContainer);
    void showJumpingFx();
    void cancelJumpFx();
    void showTrailFx();
    void hideTrailFx();
    /// Deactivates the character on the way, so another component must run it.
    Routine showDieFx(std::function<void()> onComplete);
    /// One that has fallen below the track is drawn beneath it, so that the track covers it wherever it lies in front
    /// of it. Its burst stays in sight.
    void setBeneathTrack(bool isBeneath);

private:
    void putAway(ParticleSystem& fx);

    bool isShowingTrailFx_ = false;
    bool isBeneathTrack_ = false;
    Pool<ParticleSystem> jumpFxPool_;
    Node* jumpingFxContainer_ = nullptr;
};
