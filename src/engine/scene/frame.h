// Game time. It moves in whole frames, so play is the same on every display.
#pragma once

#include <cstdint>

namespace frame {

inline constexpr int RATE = 60;
/// The length of every frame in seconds, whatever the time scale.
inline constexpr float STEP = 1.0f / RATE;

/// Frames begun since the launch.
int64_t count();
/// Seconds of game time in this frame: `STEP` times the time scale.
float delta();
/// Seconds of game time since the launch.
double time();
/// Frames begun since the launch over `RATE`: game time whatever the time scale. It moves only as frames run, and is
/// no reading of the machine's clock (for that, `monotonicSeconds`).
double unscaledTime();
/// The moment on the clock that this frame stands for, in seconds: the sounds that it starts begin then, what it leaves
/// on screen is shown then, and it handles the touches that came up to then. One frame before `unscaledTime`.
double moment();

float timeScale();
void setTimeScale(float scale);

/// Begins the next frame. The loop's to call.
void advance();

}  // namespace frame
