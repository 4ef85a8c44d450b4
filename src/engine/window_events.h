// Hands the window's events to the game, each dated when the window system had it.
#pragma once

#include <SDL_events.h>

#include <chrono>
#include <optional>

#include "engine/held_press.h"
#include "engine/io/server_times.h"
#include "engine/scene/math.h"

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

/// What the reader needs of the window and of the clocks: in the program the window system's, in a test a script.
class EventSource {
public:
    using Clock = std::chrono::steady_clock;  // the monotonic clock

    virtual ~EventSource() = default;

    virtual Clock::time_point now() = 0;
    /// The frame clock (audio::clock).
    virtual double frameClock() = 0;

    /// Takes the next event that has come, if any.
    virtual bool poll(SDL_Event& event) = 0;
    /// Takes the next event as it comes; false once the deadline has come without one.
    virtual bool waitUntil(SDL_Event& event, Clock::time_point deadline) = 0;
    /// Has the window system send an event stamped with its time, which the next poll takes.
    virtual void askStamp() = 0;
    /// Before each look at the events, once a frame or more: where the window mends what the window system left undone.
    virtual void beforeLooking() {}

    /// From the coordinates of the mouse's events to a screen point.
    virtual Vec2 toScreen(Vec2 windowPoint) const = 0;
    /// Follows a change of the window, and says whether it is now minimised or hidden.
    virtual bool changed(const SDL_WindowEvent& event) = 0;
};

/// The window's events and the machine's clocks.
class WindowEvents final : public EventSource {
public:
    explicit WindowEvents(Window& window);

    Clock::time_point now() override { return Clock::now(); }
    double frameClock() override;
    bool poll(SDL_Event& event) override;
    bool waitUntil(SDL_Event& event, Clock::time_point deadline) override;
    void askStamp() override;
    void beforeLooking() override;
    Vec2 toScreen(Vec2 windowPoint) const override;
    bool changed(const SDL_WindowEvent& event) override;

private:
    Window& window_;
    HeldPress heldPress_;
};

/// An event's date is its own time stamp, where the window system gives one; otherwise the moment the event is seen,
/// which is soon, as events are read while the loop waits for the next refresh.
class EventReader {
public:
    using Clock = EventSource::Clock;

    explicit EventReader(EventSource& source);

    /// Handles the events that have come.
    void readWaiting();
    /// Handles events as they come, until then.
    void readUntil(Clock::time_point deadline);
    /// Handles one event, as of the latest reading of the clocks.
    void handle(const SDL_Event& event);

    /// Whether the window is minimised or hidden: the app is in the background, and frames and sound wait.
    bool inBackground() const { return inBackground_; }

    // The events of the window system tell its time, but are seen late while the loop is busy: now and then it asks
    // for an event that it sees at once.
    static constexpr auto ASKING_PERIOD = std::chrono::milliseconds(500);

private:
    double monotonicNow();
    ClockReading readClocks();
    void setInBackground(bool background);
    void onButton(const SDL_MouseButtonEvent& event, double happened, double moment);
    void noteStamp(const SDL_SysWMmsg& message);

    EventSource& source_;
    Clock::time_point nextAsked_;
    ClockReading reading_;
    input::ServerTimes serverTimes_;
    std::optional<double> stamped_;  // monotonic seconds, of the window system's event that comes next
    bool inBackground_ = false;
};

}  // namespace loop
