// Hands the window's events to the game, each dated when the window system had it.
#pragma once

#include <SDL_events.h>

#include <chrono>
#include <optional>

#include "engine/held_press.h"
#include "engine/io/server_times.h"

class Window;

namespace loop {

/// The frame clock and the monotonic clock, read together: what happened at a monotonic moment happened then on the
/// frame clock, as long as the frame clock keeps pace with the monotonic one.
struct ClockReading {
    double monotonic;
    double clock;

    static ClockReading now();
    double toClock(double moment) const { return clock - (monotonic - moment); }
};

/// An event's date is its own time stamp, where the window system gives one; otherwise the moment the event is seen,
/// which is soon, as events are read while the loop waits for the next refresh.
class EventReader {
public:
    using Clock = std::chrono::steady_clock;

    explicit EventReader(Window& window);

    /// Handles the events that have come.
    void readWaiting();
    /// Handles events as they come, until then.
    void readUntil(Clock::time_point deadline);
    /// Handles one event, as of the latest reading of the clocks.
    void handle(const SDL_Event& event);

    /// Whether the window is minimised or hidden: the app is in the background, and frames and sound wait.
    bool inBackground() const { return inBackground_; }

private:
    void onWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool background);
    void onButton(const SDL_MouseButtonEvent& event, double happened, double moment);
    void noteStamp(const SDL_SysWMmsg& message);

    // The events of the window system tell its time, but are seen late while the loop is busy: now and then it asks
    // for an event that it sees at once.
    static constexpr auto ASKING_PERIOD = std::chrono::milliseconds(500);

    Window& window_;
    Clock::time_point nextAsked_;
    ClockReading reading_ = ClockReading::now();
    input::ServerTimes serverTimes_;
    HeldPress heldPress_;
    std::optional<double> stamped_;  // monotonic seconds, of the window system's event that comes next
    bool inBackground_ = false;
};

}  // namespace loop
