#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/io/prefs.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/motion.h"

namespace loop {
namespace {

using Clock = std::chrono::steady_clock;

bool inBackground = false;

// Where an event's own time stamp falls on the frame clock, from a look at both clocks taken before the events.
struct EventTimes {
    double clock = 0;
    Uint32 ticks = 0;

    double momentOf(Uint32 timestamp) const {
        const auto before = static_cast<Sint32>(ticks - timestamp);  // milliseconds; wraps after 49 days
        return clock - std::max(0, before) / 1000.0;
    }
};

// Draws once a refresh. A swap that waits for the display sets the pace itself; where swaps do not wait (a software
// window, a virtual display), the loop sleeps until the display's next refresh would be due. The drawing is finished
// before the swap, so that what the swap takes is the display's wait alone.
class RefreshPacer {
public:
    explicit RefreshPacer(double rate) : period_(std::chrono::duration_cast<Clock::duration>(Seconds(1 / rate))) {}

    void present(Window& window) {
        window.finish();
        const auto swapStarted = Clock::now();
        window.present();
        const auto swapped = Clock::now();
        constexpr double SHARE_OF_NEW = 0.1;
        const bool waited = swapped - swapStarted > period_ / 8;
        swapsThatWait_ += SHARE_OF_NEW * ((waited ? 1 : 0) - swapsThatWait_);
        next_ = std::max(next_ + period_, swapped);
        if (swapsThatWait_ < 0.5) std::this_thread::sleep_until(next_);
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

void onButton(const SDL_MouseButtonEvent& event, const Window& window, double moment) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto report = event.state == SDL_PRESSED ? input::reportPress : input::reportRelease;
    report(window.toScreen({event.x, event.y}), moment);
}

void onEvent(const SDL_Event& event, Window& window, const EventTimes& times) {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_WINDOWEVENT: return onWindowEvent(event.window, window);
        case SDL_KEYDOWN: return onKey(event.key, times.momentOf(event.key.timestamp));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onButton(event.button, window, times.momentOf(event.button.timestamp));
        case SDL_MOUSEMOTION:
            return input::reportMove(window.toScreen({event.motion.x, event.motion.y}),
                                     times.momentOf(event.motion.timestamp));
        case SDL_MOUSEWHEEL: return input::reportWheel(event.wheel.preciseY);
    }
}

}  // namespace

void run(Window& window) {
    RefreshPacer pacer(window.refreshRate());
    while (!isQuitting()) {
        const EventTimes times{audio::clock(), SDL_GetTicks()};
        for (SDL_Event event; SDL_PollEvent(&event);) onEvent(event, window, times);
        if (inBackground) {
            SDL_Delay(50);
            continue;
        }
        for (int due = audio::framesDue(); due > 0; --due) runFrame();
        {
            const motion::Between shown(shareAt(audio::clock()));
            window.draw();
        }
        pacer.present(window);
    }
}

}  // namespace loop
