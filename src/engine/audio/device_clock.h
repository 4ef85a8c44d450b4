// Turns a device's count of mixed sound, which moves in bursts and may stop, into a smooth time for the game.
#pragma once

#include <optional>

namespace audio {

class DeviceClock {
public:
    explicit DeviceClock(double start = 0) : time_(start) {}

    // `wall` is real time and `mixed` the device's count, in seconds from any origin. The result never falls, never
    // passes the device or `limit`, and never outruns real time for long: what lies beyond is written off.
    double advance(double wall, double mixed, double limit);

    // Time that has passed since the last advance does not count, neither real time nor what the device mixed: with
    // no device, its count is real time too.
    void skipWait() {
        wall_.reset();
        origin_.reset();
    }

    double time() const { return time_; }
    double fromDevice(double mixed) const { return mixed - origin_.value_or(mixed - time_); }

private:
    double time_;
    std::optional<double> wall_;
    std::optional<double> origin_;  // the device's count at time 0
    double mixed_ = 0;
    double stuckFor_ = 0;
    double unspent_ = 1;  // real seconds that have passed without the time following
};

}  // namespace audio
