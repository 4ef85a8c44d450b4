#include "engine/audio/device_clock.h"

#include <algorithm>

namespace audio {
namespace {

constexpr double PATIENCE = 0.5;       // seconds that a silent device may hold the game up
constexpr double LARGEST_LAG = 0.2;    // behind the device; more than any burst
constexpr double CATCH_UP_RATE = 0.5;  // share of the lag made up in a second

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

    *origin_ += std::max(0.0, smooth - limit);
    time_ = std::max(time_, std::min(smooth, limit));
    return time_;
}

}  // namespace audio
