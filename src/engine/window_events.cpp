/*
 * Reads SDL's events and reports input with the moment at which it happened, on the audio clock,
 * instead of the moment at which it was read. `EventReader` drives the reading through a source,
 * and `WindowEvents` has the calls that reach SDL and the window. A window system message leaves
 * its time in `stamped_` for the event that follows. `reading_`, a pair of clock values taken
 * before a batch, then converts that time.
 */
#include "engine/window_events.h"

#include <thread>

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/io/log.h"
#include "engine/io/monotonic.h"
#include "engine/io/prefs.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "engine/scene/lifecycle.h"
#include "engine/window_stamps.h"

namespace loop {
namespace {

void onKey(const SDL_KeyboardEvent& event, double moment) {
    // A key held down is reported once, not at the rate of the keyboard's repeat.
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return input::reportKey(Key::Back, moment);
        case SDLK_LEFT: return input::reportKey(Key::Left, moment);
        case SDLK_RIGHT: return input::reportKey(Key::Right, moment);
    }
}

}  // namespace

// The two clocks are read one straight after the other, since the pair stands for a single
// instant.
ClockReading ClockReading::now() {
    const double monotonic = monotonicSeconds();
    return {monotonic, audio::clock()};
}

WindowEvents::WindowEvents(Window& window) : window_(window) {
    // SDL leaves these messages off by default, and without them `noteStamp` would never be
    // called.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

double WindowEvents::frameClock() {
    return audio::clock();
}

bool WindowEvents::poll(SDL_Event& event) {
    return SDL_PollEvent(&event);
}

bool WindowEvents::waitUntil(SDL_Event& event, Clock::time_point deadline) {
    for (;;) {
        // SDL waits in whole milliseconds, so this rounds down: with 2.7 ms left it waits for 2 at
        // most, and the next round sees to the rest.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 1) {
            // Sleeps out the last fraction of a millisecond. A deadline already past returns at
            // once.
            std::this_thread::sleep_until(deadline);
            return false;
        }
        // A zero does not prove that the time is up, so the loop looks at the clock again.
        if (SDL_WaitEventTimeout(&event, int(left))) return true;
    }
}

void WindowEvents::beforeLooking() {
    heldPress_.check(window_.handle());
}

void WindowEvents::askStamp() {
    askServerTime(window_.handle());
}

Vec2 WindowEvents::toScreen(Vec2 windowPoint) const {
    return window_.toScreen(windowPoint);
}

// The flags decide, not the kind of event: a maximised window reports being maximised again while it is minimised.
bool WindowEvents::changed(const SDL_WindowEvent& event) {
    heldPress_.watch();
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.syncSize();
    const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID));
    // True while the window is minimised or hidden, which `EventReader` takes as being in the
    // background.
    return flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

// `readClocks` already uses `source_`, so that member has to be declared ahead of `reading_`.
EventReader::EventReader(EventSource& source) : source_(source), reading_(readClocks()) {}

double EventReader::monotonicNow() {
    return std::chrono::duration<double>(source_.now().time_since_epoch()).count();
}

ClockReading EventReader::readClocks() {
    const double monotonic = monotonicNow();
    return {monotonic, source_.frameClock()};
}

void EventReader::readWaiting() {
    // Asks at most once in a period, counted from the last request, so a long pause brings one
    // request and not a burst.
    if (source_.now() >= nextAsked_) {
        source_.askStamp();
        nextAsked_ = source_.now() + ASKING_PERIOD;
    }
    source_.beforeLooking();
    // One reading serves the whole batch, so the events keep their distances in time when
    // converted.
    reading_ = readClocks();
    for (SDL_Event event; source_.poll(event);) handle(event);
}

void EventReader::readUntil(Clock::time_point deadline) {
    reading_ = readClocks();
    // Each event is handled as soon as it arrives; the loop ends when the source reports the
    // deadline.
    for (SDL_Event event; source_.waitUntil(event, deadline);) handle(event);
}

void EventReader::handle(const SDL_Event& event) {
    if (event.type == SDL_SYSWMEVENT) return noteStamp(*event.syswm.msg);
    // Taking the stamp empties it, so it serves one event only, even one that the switch ignores.
    // An event without a stamp counts as happening now.
    const double happened = std::exchange(stamped_, {}).value_or(monotonicNow());
    const double moment = reading_.toClock(happened);
    switch (event.type) {
        case SDL_QUIT: return quit();
        // Every window event comes through here, and `setInBackground` drops those that leave the
        // state as it was.
        case SDL_WINDOWEVENT: return setInBackground(source_.changed(event.window));
        case SDL_KEYDOWN: return onKey(event.key, moment);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onButton(event.button, happened, moment);
        case SDL_MOUSEMOTION: return input::reportMove(source_.toScreen({event.motion.x, event.motion.y}), moment);
        case SDL_MOUSEWHEEL: return input::reportWheel(event.wheel.preciseY);
    }
}

void EventReader::setInBackground(bool background) {
    if (std::exchange(inBackground_, background) == background) return;
    audio::setSuspended(background);
    Lifecycle::notifyApplicationPause(background);
    // Comes after the notification, so that preferences changed by its listeners are committed as
    // well. It runs on the way back from the background too.
    prefs::commit();
}

void EventReader::onButton(const SDL_MouseButtonEvent& event, double happened, double moment) {
    // Other buttons are dropped here, so they neither start nor end a press.
    if (event.button != SDL_BUTTON_LEFT) return;
    const bool pressed = event.state == SDL_PRESSED;
    Log::debug("{} at {:.6f} s, {:.6f} on the clock", pressed ? "press" : "release", happened, moment);
    (pressed ? input::reportPress : input::reportRelease)(source_.toScreen({event.x, event.y}), moment);
}

// The window system's own event comes just before the one that it becomes, if it becomes one: an event that SDL drops
// leaves no stamp for the next.
void EventReader::noteStamp(const SDL_SysWMmsg& message) {
    // Cleared first, so that a message without a time does not leave an older stamp standing.
    stamped_.reset();
    const auto stamp = serverStampOf(message);
    if (!stamp) return;
    // Stamps that are not input count here too: each pairs the server's time with ours, which the
    // conversion below relies on.
    serverTimes_.see(stamp->milliseconds, monotonicNow());
    if (stamp->isInput) stamped_ = serverTimes_.toMonotonic(stamp->milliseconds);
}

}  // namespace loop
