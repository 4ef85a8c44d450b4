// The part of a hop scene that every world has. A world's scene calls it first, then adds its director (which registers
// with `GameController::instance->setPlatformFactory` when it is created), its gates and its scenery.
#pragma once

#include "gameplay/track/platform_factory.h"

class Camera;
class GameControllerHop;
class PlatformHop;

struct HopScene {
    GameControllerHop& controller;
    /// Moves along the centre line at the height of the track, about level with the ball.
    Node& runner;
    /// Perspective, order 0, sees layer 0 and clears nothing: the world's background camera goes beneath it.
    Camera& camera;
    /// Behind all that the camera sees.
    Node& recyclePoint;
};

/// Builds the controller, spawner, ball, camera rig, triggers, pick-up pools, effects and HUD.
HopScene buildHopScene(Node& root, Prefab<PlatformHop> prefabPlatform);
