// Paces the pictures to the display: one a refresh, at its period. A display whose swaps wait for its refresh sets the
// pace itself; where they do not (a software window, a virtual display), the loop waits until the next refresh would be
// due, and reads events meanwhile.
#pragma once

#include <chrono>
#include <optional>

namespace loop {

class RefreshPacer {
public:
    using Clock = std::chrono::steady_clock;

    /// `rate` is the display's refreshes a second.
    explicit RefreshPacer(double rate);

    /// Takes the moments at which the loop began a picture and at which its swap ended. Returns the moment at which the
    /// next picture is due, for the loop to wait until before it begins it, or nothing where the display's next swap
    /// waits by itself.
    std::optional<Clock::time_point> swapped(Clock::time_point begun, Clock::time_point ended);

    /// Whether the display's swaps seem to wait for its refresh.
    bool swapsWait() const { return swapsThatWait_ > 0.5; }

private:
    bool endedAtARefresh(Clock::time_point ended, Clock::time_point since, int mostPeriods) const;
    void judge(bool waited);
    std::optional<Clock::time_point> pace(Clock::time_point begun, Clock::time_point ended);

    Clock::duration period_;
    int sweep_;  // pictures in a sweep
    Clock::duration
        step_;  // how much later, or earlier, than a period after the one before each picture of a sweep is due
    std::optional<Clock::time_point> lastEnded_;
    Clock::time_point due_;                       // of the picture that the loop is drawing
    std::optional<Clock::time_point> sweptFrom_;  // the end of the swap of the picture with which the sweep began
    int swept_ = 0;                               // pictures due since that one
    bool later_ = true;         // whether this sweep draws later, or earlier back to where the one before began
    double swapsThatWait_ = 1;  // smoothed; a display is trusted to pace until it shows that it does not
};

}  // namespace loop
