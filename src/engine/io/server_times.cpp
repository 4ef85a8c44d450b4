/*
 * Keeps the least offset of a sliding window in a deque whose front is the one toMonotonic uses.
 */
#include "engine/io/server_times.h"

namespace input {

double ServerTimes::unwrapped(std::uint32_t stamp) const {
    // Unsigned subtraction read as signed survives the wrap: latest 4294967290 and stamp 4 differ
    // by +10.
    return latestUnwrapped_ + static_cast<std::int32_t>(stamp - latest_);  // a stamp may be a little older
}

void ServerTimes::see(std::uint32_t stamp, double seenAt) {
    if (least_.empty()) latest_ = stamp;
    const double sinceFirst = unwrapped(stamp);
    if (sinceFirst > latestUnwrapped_) {
        latestUnwrapped_ = sinceFirst;
        latest_ = stamp;
    }
    const double offset = seenAt - sinceFirst / 1000;
    while (!least_.empty() && least_.back().offset >= offset) least_.pop_back();
    // Pushed before the old ones are dropped, so the deque never becomes empty again.
    least_.push_back({seenAt, offset});
    while (least_.front().at < seenAt - MEMORY) least_.pop_front();
}

std::optional<double> ServerTimes::toMonotonic(std::uint32_t stamp) const {
    if (least_.empty()) return std::nullopt;
    constexpr double HALF_A_MILLISECOND = 0.0005;
    return (unwrapped(stamp) / 1000) + least_.front().offset + HALF_A_MILLISECOND;
}

}  // namespace input
