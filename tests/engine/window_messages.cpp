/*
 * Builds X11 messages as SDL hands them over, setting the event type and the time in the union
 * member that belongs to that type.
 */
#include "window_messages.h"

#include <SDL_syswm.h>

#include <deque>

SDL_SysWMmsg* systemMessage(SystemEvent event, std::uint32_t stamp) {
    // A deque keeps earlier elements in place as it grows, so pointers already handed out stay
    // good; a vector would move them.
    static std::deque<SDL_SysWMmsg> messages;
    SDL_SysWMmsg& message = messages.emplace_back();
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    XEvent& x = message.msg.x11.event;
    switch (event) {
        case SystemEvent::Press:
        case SystemEvent::Release:
            x.type = event == SystemEvent::Press ? ButtonPress : ButtonRelease;
            x.xbutton.time = stamp;
            break;
        case SystemEvent::Move:
            x.type = MotionNotify;
            x.xmotion.time = stamp;
            break;
        case SystemEvent::Enter:
            x.type = EnterNotify;
            x.xcrossing.time = stamp;
            break;
        case SystemEvent::Property:
            x.type = PropertyNotify;
            x.xproperty.time = stamp;
            break;
    }
    return &message;
}
