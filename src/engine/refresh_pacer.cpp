#include "engine/refresh_pacer.h"

#include <algorithm>
#include <cmath>

namespace loop {
namespace {

// While the loop paces, a swap that waits and one that does not both end a period after the one before. Once a second
// the pacer draws a quarter of a period late: a swap that waits still ends at a refresh, one that does not ends late.
constexpr double TRIES_A_SECOND = 1;

}  // namespace

RefreshPacer::RefreshPacer(double rate)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate))),
      tryEvery_(std::max(1, int(std::lround(rate / TRIES_A_SECOND)))) {}

// A swap that waits ends at a refresh, a whole number of periods after the swap before, however soon the picture was
// drawn. One that does not wait ends when the drawing and the copy are done, however long those take.
bool RefreshPacer::endedAtARefresh(Clock::time_point ended) const {
    const double periods = std::chrono::duration<double>(ended - *lastEnded_) / period_;
    const double whole = std::round(periods);
    constexpr double ROOM = 1.0 / 8;   // of a period, for a loop that sees the end of a swap a little late
    constexpr double MOST_MISSED = 4;  // refreshes: a longer gap is a stall, which says nothing of the display
    return whole >= 1 && whole <= MOST_MISSED && std::abs(periods - whole) < ROOM;
}

std::optional<RefreshPacer::Clock::time_point> RefreshPacer::swapped(Clock::time_point begun, Clock::time_point ended) {
    if (!lastEnded_) {
        due_ = ended;
    } else if (swapsWait() || trying_) {
        // A swap seen late, or two, does not make a display that waits one that does not; a try or two that end at a
        // refresh make one that waits.
        const bool waited = endedAtARefresh(ended);
        swapsThatWait_ += (waited ? 0.5 : 0.25) * ((waited ? 1 : 0) - swapsThatWait_);
    }
    lastEnded_ = ended;
    trying_ = false;
    if (swapsWait()) {
        due_ = ended;
        sinceTried_ = 0;
        return std::nullopt;
    }
    // Due a period after the one before, but never within three quarters of a period of the latest's beginning nor
    // more than a period after its end: a picture that came late is not followed by one that makes up for it, and the
    // count never runs ahead into a long stall.
    due_ = std::min(std::max(due_ + period_, begun + period_ * 3 / 4), ended + period_);
    if (++sinceTried_ >= tryEvery_) {
        due_ += period_ / 4;
        trying_ = true;
        sinceTried_ = 0;
    }
    return due_;
}

}  // namespace loop
