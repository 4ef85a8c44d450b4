#include "engine/audio/device_clock.h"

#include <algorithm>

namespace audio {
namespace {

constexpr double PATIENCE = 0.5;       // seconds that a silent device may hold the game up
constexpr double LARGEST_LAG = 0.2;    // behind the device; more than any burst
constexpr double CATCH_UP_RATE = 0.5;  // share of the lag made up in a second

// An output that leads nowhere may take sound as fast as it can be mixed.
constexpr double FASTEST_PACE = 1.01;  // of real time
constexpr double MOST_UNSPENT = 1;     // seconds

}  // namespace

double DeviceClock::advance(double wall, double mixed, double limit) {
    const double elapsed = wall - wall_.value_or(wall);
    wall_ = wall;
    if (!origin_) origin_ = mixed - time_;

    stuckFor_ = mixed == mixed_ ? stuckFor_ + elapsed : 0;
    mixed_ = mixed;
    if (stuckFor_ > PATIENCE) *origin_ -= elapsed;

    const double device = mixed - *origin_;
    const double lag = device - (time_ + elapsed);
    const bool snaps = lag < 0 || lag > LARGEST_LAG;
    const double smooth = snaps ? device : time_ + elapsed + lag * std::min(1.0, elapsed * CATCH_UP_RATE);

    unspent_ = std::min(unspent_ + elapsed * FASTEST_PACE, MOST_UNSPENT);
    limit = std::min(limit, time_ + unspent_);
    *origin_ += std::max(0.0, smooth - limit);
    const double gain = std::max(0.0, std::min(smooth, limit) - time_);
    unspent_ -= gain;
    time_ += gain;
    return time_;
}

}  // namespace audio
