// Players that see the track and act through the pointer alone. Each is asked once before every frame.
#pragma once

#include "engine/io/input.h"
#include "engine/scene/math.h"

class GameController;
class GameControllerGeneral;
class GameControllerHop;

struct Bot {
    /// Seconds from the perfect moment to each touch of the floating, rush and zigzag modes; below 0, before it.
    double offset = 0;
};

/// Starts a run that waits for its first touch, and plays it. It presses nothing while a popup is in the way.
void playAsBot(const Bot& bot, const GameController& run);

/// The floating, rush and zigzag modes: each touch comes at its own moment, between frames.
void playRolling(const GameControllerGeneral& run, double offset = 0);

/// Holds the pointer down and drags it while the ball is in play.
void playHop(const GameControllerHop& run);
/// Ends that drag, if there is one.
void liftHopFinger();

/// A screen point over the track, in the left (-1) or the right (1) half.
Vec2 pointOnSide(int side);
/// A press and a release at `moment` on the frame clock; without one, in the next frame.
void tapAt(Vec2 point, double moment = input::AT_ONCE);
