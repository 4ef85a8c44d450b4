// Turns a device's count of mixed sound, which moves in bursts and may stop, into a smooth time for the game: a
// straight line through the count against the monotonic clock, fitted as it goes.
#pragma once

#include <algorithm>
#include <optional>

namespace audio {

class DeviceClock {
public:
    // `update` is how much the device mixes at a time, in seconds: its count moves in steps of that.
    explicit DeviceClock(double start = 0, double update = 0) : time_(start), update_(update) {}
    // Goes on from `start` with another device, or with none: it joins the new count without a leap.
    static DeviceClock goingOn(double start, double update = 0) {
        DeviceClock clock(start, update);
        clock.unspent_ = 0;
        clock.counting_ = false;
        clock.countedFor_ = 0;
        return clock;
    }

    // `wall` is the monotonic clock and `mixed` the device's count, in seconds from any origin. The result runs along
    // the line through the count, never falls, never gets far ahead of the count or passes `limit`, and never outruns
    // real time for long: what lies beyond is written off.
    double advance(double wall, double mixed, double limit);

    // Time that has passed since the last advance does not count, neither real time nor what the device mixed: with
    // no device, its count is real time too.
    void skipWait() {
        wall_.reset();
        origin_.reset();
        line_ = line_.restarted();
    }

    double time() const { return time_; }
    // The time as real time would carry it on to `wall` from the last advance.
    double carriedTo(double wall) const { return time_ + std::max(0.0, wall - wall_.value_or(wall)); }
    double fromDevice(double mixed) const { return mixed - origin_.value_or(mixed - time_); }
    // The device's count that the line puts at `wall`, while the count keeps to a line: where the count stands between
    // its steps.
    std::optional<double> lineAt(double wall) const;

private:
    // A least-squares line through the recent counts, each weighted by the real time that it stands for, the older
    // ones fading. Sums are kept about their means, so that large times lose nothing.
    struct Line {
        double weight = 0, wall = 0, mixed = 0, wallSquares = 0, products = 0;
        double lean = 1;  // the slope that a short line leans on: the last line's, or real time's

        void add(double atWall, double count, double share, double kept);
        double slope() const;
        double at(double atWall) const { return mixed + slope() * (atWall - wall); }
        Line restarted() const;  // with no counts, leaning on this one's slope
    };

    double time_;
    double update_;
    std::optional<double> wall_;
    std::optional<double> origin_;  // the device's count at time 0
    Line line_;
    bool onLine_ = false;    // the last count was on the line
    bool counting_ = true;   // the count has moved: until then the game goes on with real time
    double countedFor_ = 1;  // seconds since it first moved, while the game has not yet followed it
    double mixed_ = 0;
    double stuckFor_ = 0;
    double offFor_ = 0;   // seconds that the count has been off the line
    double unspent_ = 1;  // real seconds that have passed without the time following
};

}  // namespace audio
