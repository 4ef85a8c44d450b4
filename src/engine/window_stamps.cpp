#include "engine/window_stamps.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace loop {

std::optional<ServerStamp> serverStampOf(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    if (event.xany.send_event) return std::nullopt;  // a client's, not the server's, with no time of its own
    switch (event.type) {
        case ButtonPress:
        case ButtonRelease: return ServerStamp{std::uint32_t(event.xbutton.time), true};
        case MotionNotify: return ServerStamp{std::uint32_t(event.xmotion.time), true};
        case KeyPress:
        case KeyRelease: return ServerStamp{std::uint32_t(event.xkey.time), true};
        case EnterNotify:
        case LeaveNotify: return ServerStamp{std::uint32_t(event.xcrossing.time), false};
        case PropertyNotify: return ServerStamp{std::uint32_t(event.xproperty.time), false};
    }
#else
    (void)message;
#endif
    return std::nullopt;
}

// A property of no length appended to the window changes nothing, but the server answers with its time.
void askServerTime(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    static const Atom property = XInternAtom(display, "ZUMBREL_TIME", False);
    XChangeProperty(display, info.info.x11.window, property, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    XSync(display, False);
#else
    (void)window;
#endif
}

}  // namespace loop
