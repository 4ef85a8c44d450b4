// The order of a frame, and the loop that runs frames against the clock.
#pragma once

#include <functional>

class Window;

namespace loop {

/// Runs one frame. `draw`, if given, is called at the point where the frame is drawn.
void runFrame(const std::function<void()>& draw = {});

/// Runs as many frames as the sound device's clock owes and draws the last, until the player quits.
void run(Window& window);

/// Ends the game after this frame.
void quit();
bool isQuitting();

}  // namespace loop
