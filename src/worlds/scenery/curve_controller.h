// Bends the world ahead of the runner.
#pragma once

#include "engine/scene/component.h"

class WorldBend;

/// How far a level of the bend has come on its way from flat (level 1) to the most (level 11): 0 to 1.
float curveProgress(int curveLevel);

class CurveController : public Component {
public:
    explicit CurveController(WorldBend& bend) : bend_(bend) {}

    /// Higher levels get there faster. The level must be 2 or more.
    void updateTheCurveParams(float upDownSize, float leftRightSize, int curveLevel);
    void updateTheCurveParamsImmediately(float upDownSize, float leftRightSize);
    /// The bend stays as it is. Harmless in a scene that doesn't bend.
    static void stopUpdating();

private:
    WorldBend& bend_;
};
