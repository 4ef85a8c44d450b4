// Ends a held press whose release the window system gave another window, so that the next press still counts.
#pragma once

#include <SDL_video.h>

namespace loop {

/// SDL lets go of the pointer whenever the window's focus changes, and the window system's own hold of a held press
/// goes with it: a release outside the window then goes to whatever window is under the pointer, and SDL, which still
/// takes the button for held, drops the next press. After a change of the window, while SDL holds the button, this
/// asks the window system whether it still is held; once it is not, the release is sent to the window, for SDL and the
/// game to take as they take any release.
class HeldPress {
public:
    /// After any change of the window's.
    void watch() { watching_ = true; }
    /// Once a frame.
    void check(SDL_Window* window);

private:
    bool watching_ = false;
};

}  // namespace loop
