// Where the window system's own time stamps fall on the monotonic clock. The server stamps every event with its own
// count of milliseconds, 32 bits from an origin of its own, and a program sees an event only some time after it
// happened: the least of (seen - stamp) over recent events is the offset, late by no more than the quickest of them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace input {

class ServerTimes {
public:
    /// Seconds of recent events over which the offset is taken: long enough to hold one that was seen at once, short
    /// enough that a server clock of another pace stays with it.
    static constexpr double MEMORY = 30;

    /// An event stamped `stamp` (server milliseconds) was seen at `seenAt` (monotonic seconds).
    void see(std::uint32_t stamp, double seenAt);

    /// The monotonic moment of that stamp, once any event has been seen: the middle of its millisecond.
    std::optional<double> toMonotonic(std::uint32_t stamp) const;

private:
    // Milliseconds since the first stamp seen, past every wrap of the 32 bits.
    double unwrapped(std::uint32_t stamp) const;

    struct Seen {
        double at;      // monotonic seconds
        double offset;  // seconds: seen less stamp
    };

    std::uint32_t latest_ = 0;
    double latestUnwrapped_ = 0;
    std::deque<Seen> least_;  // the window's minima: offsets rising, each the least of those seen since it
};

}  // namespace input
