/*
 * While watching_ is set, check() compares SDL's idea of the left button with the X server's. It
 * stops watching once SDL has let go, or once the server reports the button up and any missing
 * release has been sent; without X11 it stops at once.
 */
#include "engine/held_press.h"

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_syswm.h>

#include "engine/io/log.h"

namespace loop {
namespace {

// This is SDL's own record, which changes as SDL handles events, so it can lag behind the server.
bool sdlHoldsTheButton() {
    return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
}

}  // namespace

void HeldPress::check(SDL_Window* window) {
    if (!watching_) return;
    if (!sdlHoldsTheButton()) {
        watching_ = false;
        return;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        watching_ = false;
        return;
    }
    Display* display = info.info.x11.display;
    const ::Window own = info.info.x11.window;
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(display, own, &root, &child, &rootX, &rootY, &x, &y, &mask);
    // Really still held: watching_ stays set and the next frame asks again.
    if (mask & Button1Mask) return;
    // The answer comes after every event sent before it: a release that came to the window is now SDL's to see.
    SDL_PumpEvents();
    watching_ = false;
    if (!sdlHoldsTheButton()) return;
    Log::debug("The release of a held press went to another window");
    XEvent release{};
    release.xbutton = {ButtonRelease, 0,     True, display, own, root, None, CurrentTime, x, y,
                       rootX,         rootY, mask, Button1, True};
    XSendEvent(display, own, False, ButtonReleaseMask, &release);
    // Nothing here waits for a reply, so the event is pushed out of Xlib's buffer now.
    XFlush(display);
#else
    (void)window;
    watching_ = false;
#endif
}

}  // namespace loop
