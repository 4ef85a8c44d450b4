// Players that see the track and act through the pointer alone. Each is asked once before every frame.
#pragma once

#include "engine/scene/math.h"

class GameController;
class GameControllerGeneral;
class GameControllerHop;

/// Starts a run that waits for its first touch, and plays it. It presses nothing while a popup is in the way.
void playAsBot(const GameController& run);

/// The floating, rush and zigzag modes.
void playRolling(const GameControllerGeneral& run);

/// Holds the pointer down and drags it while the ball is in play.
void playHop(const GameControllerHop& run);
/// Ends that drag, if there is one.
void liftHopFinger();

/// A screen point over the track, in the left (-1) or the right (1) half.
Vec2 pointOnSide(int side);
void tapAt(Vec2 point);
