#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/io/server_times.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/motion.h"
#include "engine/window_stamps.h"

namespace loop {
namespace {

using Clock = std::chrono::steady_clock;

bool inBackground = false;

// Draws once a refresh. A swap that waits for the display sets the pace itself; where swaps do not wait (a software
// window, a virtual display), the loop waits until the display's next refresh would be due, and reads events
// meanwhile. The drawing is finished before the swap, so that what the swap takes is the display's wait alone.
class RefreshPacer {
public:
    explicit RefreshPacer(double rate) : period_(std::chrono::duration_cast<Clock::duration>(Seconds(1 / rate))) {}

    /// Swaps, then hands the wait for the next refresh, if any, to `waitUntil`.
    void present(Window& window, const std::function<void(Clock::time_point)>& waitUntil) {
        window.finish();
        const auto swapStarted = Clock::now();
        window.present();
        const auto swapped = Clock::now();
        constexpr double SHARE_OF_NEW = 0.1;
        const bool waited = swapped - swapStarted > period_ / 8;
        swapsThatWait_ += SHARE_OF_NEW * ((waited ? 1 : 0) - swapsThatWait_);
        // Due a period after the one before, but never in the past nor more than a period ahead: while swaps that
        // seem to wait come quicker than the display's rate, the count would run ahead and become a long stall.
        next_ = std::clamp(next_ + period_, swapped, swapped + period_);
        if (swapsThatWait_ < 0.5) waitUntil(next_);
    }

private:
    using Seconds = std::chrono::duration<double>;

    Clock::duration period_;
    Clock::time_point next_ = Clock::now();
    double swapsThatWait_ = 1;  // smoothed; a display is trusted to pace until it shows that it does not
};

void setInBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    audio::setSuspended(background);
    Lifecycle::notifyApplicationPause(background);
    prefs::commit();
}

// The flags decide, not the kind of event: a maximised window reports being maximised again while it is minimised.
void onWindowEvent(const SDL_WindowEvent& event, Window& window) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.syncSize();
    const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID));
    setInBackground(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void onKey(const SDL_KeyboardEvent& event, double moment) {
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return input::reportKey(Key::Back, moment);
        case SDLK_LEFT: return input::reportKey(Key::Left, moment);
        case SDLK_RIGHT: return input::reportKey(Key::Right, moment);
    }
}

double monotonicSeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The frame clock and the monotonic clock, read together: what happened at a monotonic moment happened then on the
// frame clock, as long as the frame clock keeps real time.
struct ClockReading {
    double monotonic = monotonicSeconds();
    double clock = audio::clock();

    double toClock(double moment) const { return clock - (monotonic - moment); }
};

// Hands the window's events to the game, each dated when the window system had it. Its own time stamp says so, where
// the window system gives one; otherwise the moment the event is seen, which is soon, as events are read while the
// loop waits for the next refresh.
class EventReader {
public:
    explicit EventReader(Window& window) : window_(window) { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

    /// Handles the events that have come.
    void readWaiting() {
        if (Clock::now() >= nextAsked_) {
            askServerTime(window_.handle());
            nextAsked_ = Clock::now() + ASKING_PERIOD;
        }
        reading_ = {};
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }

    /// Handles events as they come, until then.
    void readUntil(Clock::time_point deadline) {
        reading_ = {};
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left < 1) return std::this_thread::sleep_until(deadline);
            if (SDL_Event event; SDL_WaitEventTimeout(&event, int(left))) handle(event);
        }
    }

private:
    void handle(const SDL_Event& event) {
        if (event.type == SDL_SYSWMEVENT) return noteStamp(*event.syswm.msg);
        const double happened = std::exchange(stamped_, {}).value_or(monotonicSeconds());
        const double moment = reading_.toClock(happened);
        switch (event.type) {
            case SDL_QUIT: return quit();
            case SDL_WINDOWEVENT: return onWindowEvent(event.window, window_);
            case SDL_KEYDOWN: return onKey(event.key, moment);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return onButton(event.button, happened, moment);
            case SDL_MOUSEMOTION: return input::reportMove(window_.toScreen({event.motion.x, event.motion.y}), moment);
            case SDL_MOUSEWHEEL: return input::reportWheel(event.wheel.preciseY);
        }
    }

    void onButton(const SDL_MouseButtonEvent& event, double happened, double moment) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const bool pressed = event.state == SDL_PRESSED;
        Log::debug("{} at {:.6f} s, {:.6f} on the clock", pressed ? "press" : "release", happened, moment);
        (pressed ? input::reportPress : input::reportRelease)(window_.toScreen({event.x, event.y}), moment);
    }

    // The window system's own event comes just before the one that it becomes, if it becomes one: an event that SDL
    // drops leaves no stamp for the next.
    void noteStamp(const SDL_SysWMmsg& message) {
        stamped_.reset();
        const auto stamp = serverStampOf(message);
        if (!stamp) return;
        serverTimes_.see(stamp->milliseconds, monotonicSeconds());
        if (stamp->isInput) stamped_ = serverTimes_.toMonotonic(stamp->milliseconds);
    }

    // The events of the window system tell its time, but are seen late while the loop is busy: now and then it asks
    // for an event that it sees at once.
    static constexpr auto ASKING_PERIOD = std::chrono::milliseconds(500);

    Window& window_;
    Clock::time_point nextAsked_;
    ClockReading reading_;
    input::ServerTimes serverTimes_;
    std::optional<double> stamped_;  // monotonic seconds, of the window system's event that comes next
};

}  // namespace

void run(Window& window) {
    RefreshPacer pacer(window.refreshRate());
    EventReader events(window);
    while (!isQuitting()) {
        events.readWaiting();
        if (inBackground) {
            events.readUntil(Clock::now() + std::chrono::milliseconds(50));
            continue;
        }
        for (int due = audio::framesDue(); due > 0; --due) runFrame();
        {
            const ClockReading shown;
            Log::debug("refresh at {:.6f} s, {:.6f} on the clock", shown.monotonic, shown.clock);
            motion::noteShown(shown.clock);
            const motion::Between between(shareAt(shown.clock));
            window.draw();
        }
        pacer.present(window, [&](Clock::time_point next) { events.readUntil(next); });
    }
}

}  // namespace loop
