// The window system's own time stamp of an event, which SDL hands on as a message of that window system.
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include <cstdint>
#include <optional>

namespace loop {

struct ServerStamp {
    std::uint32_t milliseconds;  // on the server's own clock
    bool isInput;                // the event becomes a press, a release, a move or a key
};

/// Its stamp, where the window system gives one.
std::optional<ServerStamp> serverStampOf(const SDL_SysWMmsg& message);

/// Has the window system send the window an event stamped with its time, and waits until it is on its way: the next
/// look at the events sees it at once. Nothing where the window system stamps no events.
void askServerTime(SDL_Window* window);

}  // namespace loop
