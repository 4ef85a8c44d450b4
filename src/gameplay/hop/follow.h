// The hop camera's rig. It trails the ball, farther behind the faster that is.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class Ball;
class GameController;

class Follow : public Component {
public:
    // What the scene wires.
    const GameController* run = nullptr;
    const Ball* ball = nullptr;
    /// Keeps its distance from the rig along the track. May be absent.
    Node* overlay = nullptr;

    void onCreate() override;
    void lateUpdate() override;

    /// Where it waits for the first touch.
    void placeBehind(Vec3 ball);

private:
    void moveTo(Vec3 position);

    float zOverlay_ = 0;
};
