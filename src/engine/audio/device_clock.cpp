#include "engine/audio/device_clock.h"

#include <algorithm>
#include <cmath>

namespace audio {
namespace {

constexpr double PATIENCE = 0.5;  // seconds that a silent device may hold the game up

// The line forgets with this time constant: long enough that the steps of the count average out, short enough to
// follow a device whose rate wanders.
constexpr double MEMORY = 40;  // seconds
// Until it has seen this much, a new line leans on the slope of the last, or on real time's, rather than on the slope
// of a few steps: a device's rate hardly changes.
constexpr double FIRM_SPAN = 5;         // seconds
constexpr double LONGEST_SHARE = 0.05;  // seconds that one reading may stand for

// The count stands still between its steps, and a step comes a little early or late. Beyond that the device has
// stalled, underrun or been replaced, and a new line begins.
constexpr double STEP_ROOM = 0.005;  // seconds
constexpr double STRAY = 0.1;        // seconds off the line before a new one begins

constexpr double JOIN_AFTER = 0.5;  // seconds that a new device's count has moved before the game follows it

constexpr double SLEW = 0.1;  // of real time: the most by which the clock runs fast or slow to join its line

// An output that leads nowhere may take sound as fast as it can be mixed.
constexpr double FASTEST_PACE = 1.01;  // of real time
constexpr double MOST_UNSPENT = 1;     // seconds

}  // namespace

void DeviceClock::Line::add(double atWall, double count, double share, double kept) {
    weight *= kept;
    wallSquares *= kept;
    products *= kept;
    weight += share;
    const double fromWall = atWall - wall;
    wall += fromWall * share / weight;
    mixed += (count - mixed) * share / weight;
    wallSquares += share * fromWall * (atWall - wall);
    products += share * fromWall * (count - mixed);
}

// A span of T seconds gives about T^3 / 12 to the sum of squares.
double DeviceClock::Line::slope() const {
    constexpr double leaning = FIRM_SPAN * FIRM_SPAN * FIRM_SPAN / 12;
    return (products + leaning * lean) / (wallSquares + leaning);
}

// A device that raced or stalled gives no slope worth leaning on: a real one is within a fraction of a percent.
DeviceClock::Line DeviceClock::Line::restarted() const {
    constexpr double FARTHEST_RATE = 0.01;  // from real time's
    return {.lean = std::clamp(slope(), 1 - FARTHEST_RATE, 1 + FARTHEST_RATE)};
}

std::optional<double> DeviceClock::lineAt(double wall) const {
    if (!onLine_) return std::nullopt;
    return line_.at(wall);
}

double DeviceClock::advance(double wall, double mixed, double limit) {
    const double elapsed = std::max(0.0, wall - wall_.value_or(wall));
    const bool moved = wall_ && mixed != mixed_;
    wall_ = wall;
    if (moved && !counting_) counting_ = true;
    if (!origin_) origin_ = mixed - time_;
    // A count that has fallen further behind than a silent device may hold the game up has started again (the device
    // was replaced or restarted): what it had counted before is written off, and the game goes on from here.
    if (mixed - *origin_ < time_ - PATIENCE) *origin_ = mixed - time_;

    stuckFor_ = mixed == mixed_ ? stuckFor_ + elapsed : 0;
    mixed_ = mixed;
    const double stepRoom = 2 * update_ + STEP_ROOM;

    double target = time_ + elapsed;
    onLine_ = stuckFor_ <= stepRoom;
    if (!counting_ || countedFor_ < JOIN_AFTER) {
        // A device that has just opened may take a while to begin, then fill its stream at once and wait: the game
        // goes on with real time meanwhile, and once the count keeps its pace, it joins the count's line where the
        // game has got to.
        if (counting_) countedFor_ += elapsed;
        if (countedFor_ > JOIN_AFTER / 2 && onLine_) {
            line_.add(wall, mixed, line_.weight > 0 ? std::min(elapsed, LONGEST_SHARE) : 1.0 / 1000,
                      std::exp(-elapsed / MEMORY));
        }
        if (countedFor_ >= JOIN_AFTER && line_.weight > 0) {
            origin_ = line_.at(wall) - target;
        } else if (countedFor_ >= JOIN_AFTER) {
            countedFor_ = 0;  // it has stalled again
        } else {
            *origin_ -= elapsed;
        }
    } else if (stuckFor_ > PATIENCE) {
        // The device has fallen silent: the game goes on with real time, and the device's count is written off.
        *origin_ -= elapsed;
        line_ = line_.restarted();
    } else if (onLine_) {
        // A count off the line may be a device that a busy machine held up and that catches up, or one that goes on
        // from elsewhere: only the second draws a new line.
        double off = line_.weight > 0 ? std::abs(mixed - line_.at(wall)) : 0;
        offFor_ = off > stepRoom ? offFor_ + elapsed : 0;
        if (offFor_ > STRAY) {
            line_ = line_.restarted();
            off = offFor_ = 0;
        }
        if (off <= stepRoom) {
            // A step that came late, or one that made up for it, counts for less.
            const double usual = update_ / 2 + STEP_ROOM;
            const double share =
                line_.weight > 0 ? std::min(elapsed, LONGEST_SHARE) * std::min(1.0, usual / off) : 1.0 / 1000;
            line_.add(wall, mixed, share, std::exp(-elapsed / MEMORY));
        }
        target = std::min(line_.at(wall), mixed + stepRoom) - *origin_;
        // A new line, or one that has moved, is joined gradually.
        const double apart = target - (time_ + elapsed);
        if (std::abs(apart) <= stepRoom) target = time_ + elapsed + std::clamp(apart, -SLEW * elapsed, SLEW * elapsed);
    } else {
        // Stalled or underrun: the game waits for the device, a little ahead at most.
        target = mixed + stepRoom - *origin_;
    }

    unspent_ = std::min(unspent_ + elapsed * FASTEST_PACE, MOST_UNSPENT);
    limit = std::min(limit, time_ + unspent_);
    *origin_ += std::max(0.0, target - limit);
    const double gain = std::max(0.0, std::min(target, limit) - time_);
    unspent_ -= gain;
    time_ += gain;
    return time_;
}

}  // namespace audio
