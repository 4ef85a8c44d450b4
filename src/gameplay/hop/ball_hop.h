// The hop ball's skin: a planet or spaceship with a trail that thickens through the first lap.
#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
struct PlanetInfo;

class BallHop : public Component {
public:
    // What the template wires.
    Node* groupRolling = nullptr;
    bool canRoll = false;
    ParticleSystem* trailFx = nullptr;  // may be absent
    ParticleSystem* smokeFx = nullptr;  // under the trail

    void updateTrailFx(float progression) const;
    void setTrailFxRateOverDistance(float value) const;
    void playTrailFx() const;
    void stopTrailFx() const;
};

/// On a new node under the parent, centred on it.
BallHop& buildBallHop(Node& parent, const PlanetInfo& planet);
