#include "engine/refresh_pacer.h"

#include <algorithm>
#include <cmath>

namespace loop {
namespace {

// While the loop paces, a swap that waits and one that does not both end a period after the one before. So the pacer
// draws each picture a little more than a period after the one before, until in half a second the pictures are half a
// period late, and then as much earlier, until they are back: a swap that waits still ends a whole number of periods
// after the sweep's first, one that does not ends half a period off, as far from a refresh as the drawing's unevenness
// allows. No gap strays from the period by more than a part in the refresh rate (a sixtieth of it at 60 Hz), and no
// refresh is lost to the tries.
constexpr double SWEEPS_A_SECOND = 2;
constexpr double SWEPT = 1.0 / 2;  // of a period
constexpr double ROOM = 1.0 / 8;   // of a period, for a loop that sees the end of a swap a little late
constexpr int MOST_MISSED = 4;     // refreshes: a longer gap is a stall, which says nothing of the display

}  // namespace

RefreshPacer::RefreshPacer(double rate)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate))),
      sweep_(std::max(1, int(std::lround(rate / SWEEPS_A_SECOND)))),
      step_(std::chrono::duration_cast<Clock::duration>(period_ * SWEPT / sweep_)) {}

// A swap that waits ends at a refresh, a whole number of periods after an earlier one, however soon the picture was
// drawn. One that does not wait ends when the drawing and the copy are done, however long those take.
bool RefreshPacer::endedAtARefresh(Clock::time_point ended, Clock::time_point since, int mostPeriods) const {
    const double periods = std::chrono::duration<double>(ended - since) / period_;
    const double whole = std::round(periods);
    return whole >= 1 && whole <= mostPeriods && std::abs(periods - whole) < ROOM;
}

// Smoothed, so that a swap seen late, or two, does not make a display that waits one that does not.
void RefreshPacer::judge(bool waited) {
    swapsThatWait_ += (waited ? 0.5 : 0.25) * ((waited ? 1 : 0) - swapsThatWait_);
}

std::optional<RefreshPacer::Clock::time_point> RefreshPacer::swapped(Clock::time_point begun, Clock::time_point ended) {
    if (!lastEnded_) {
        due_ = ended;
    } else if (swapsWait()) {
        judge(endedAtARefresh(ended, *lastEnded_, MOST_MISSED));
    }
    lastEnded_ = ended;
    if (swapsWait()) {
        due_ = ended;
        sweptFrom_.reset();
        return std::nullopt;
    }
    return pace(begun, ended);
}

std::optional<RefreshPacer::Clock::time_point> RefreshPacer::pace(Clock::time_point begun, Clock::time_point ended) {
    if (!sweptFrom_) {
        sweptFrom_ = ended;
        swept_ = 0;
    } else if (swept_ >= sweep_) {
        // This picture was due half a period off a whole number of periods after the sweep's first. A swap held up for
        // long says nothing. One that ends off a refresh shows that the display does not wait, so that only two tries
        // in a row that end at a refresh make a display that waits; the next sweep begins with the next picture, so
        // that no swap held up by chance counts in two tries.
        if (ended - due_ < 2 * period_) {
            if (endedAtARefresh(ended, *sweptFrom_, sweep_ + MOST_MISSED)) {
                judge(true);
            } else {
                swapsThatWait_ = 0;
            }
        }
        sweptFrom_.reset();
        later_ = !later_;
    }
    // Due a period after the one before, but never within three quarters of a period of the latest's beginning nor
    // more than a period after its end: a picture that came late is not followed by one that makes up for it, and the
    // count never runs ahead into a long stall. A sweep goes on through either, so that a display that waits and holds
    // the loop up a little is still tried.
    due_ = std::min(std::max(due_ + period_ + (later_ ? step_ : -step_), begun + period_ * 3 / 4), ended + period_);
    ++swept_;
    return due_;
}

}  // namespace loop
