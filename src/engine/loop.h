// The order of a frame, and the loop that runs frames against the clock.
#pragma once

#include <functional>

class Window;

namespace loop {

/// Runs one frame. `draw`, if given, is called at the point where the frame is drawn.
void runFrame(const std::function<void()>& draw = {});

/// Once a refresh of the display, until the player quits: runs the frames that the sound device's clock has come to,
/// and draws what the clock puts on screen, between the latest two frames.
void run(Window& window);

/// Where a picture drawn at `clock` (seconds on the frame clock) falls between the latest two frames: 0 at the moment
/// of the one before, 1 at the latest one's.
float shareAt(double clock);

/// Ends the game after this frame.
void quit();
bool isQuitting();

}  // namespace loop
