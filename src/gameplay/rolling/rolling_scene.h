// The part of a rolling play scene that every world has. A world's scene calls it first, then adds its director (which
// registers with `GameController::instance->setPlatformFactory` when it is created), its gates and its scenery.
#pragma once

class Camera;
class GameControllerGeneral;
class Node;
class RollingPlayer;

struct RollingScene {
    GameControllerGeneral& controller;
    /// Moves along the track. In the floating modes it stays at x = 0, and the avatar under it changes lanes.
    Node& runner;
    RollingPlayer& player;
    /// Perspective, order 0, sees layer 0 and clears nothing: the world's background camera goes beneath it.
    Camera& camera;
    Node& platformDestroyer;
};

/// Builds the controller, runner, avatar, camera rig, destroyer, pick-up pools, effects, touch receiver and HUD.
RollingScene buildRollingScene(Node& root);
