#include <gtest/gtest.h>

#include "engine/io/server_times.h"

namespace {

using input::ServerTimes;

// The server's milliseconds begin 3 s before a wrap of its 32 bits, 1000.25 s into the monotonic clock.
constexpr std::uint32_t START = 0xFFFFFFFFu - 2999;
constexpr double START_SECONDS = 1000.25;

std::uint32_t stampAt(double monotonic) {
    return START + std::uint32_t(std::floor((monotonic - START_SECONDS) * 1000));
}

TEST(ServerTimes, TakeTheQuickestSightOfRecentEventsAcrossAWrap) {
    ServerTimes times;
    EXPECT_FALSE(times.toMonotonic(START));

    // Seen late at first, by up to a refresh and a half: the offset improves as quicker sights come.
    times.see(stampAt(1000.5), 1000.5 + 0.020);
    EXPECT_NEAR(*times.toMonotonic(stampAt(1000.5)), 1000.5 + 0.020, 0.001);
    for (int i = 0; i < 200; ++i) {
        const double happened = 1001 + 0.0137 * i;
        const double late = i % 7 == 3 ? 0.0001 : 0.004 + 0.012 * double(i % 5) / 4;  // now and then at once
        times.see(stampAt(happened), happened + late);
    }
    // Past the wrap, stamps a little older than the latest, and one from long before.
    for (const double happened : {1004.1234, 1003.9876, 1002.0003, 1000.7}) {
        EXPECT_NEAR(*times.toMonotonic(stampAt(happened)), happened, 0.0007) << happened;
    }

    // A quick sight is forgotten after a while: a server clock of another pace is followed.
    const double later = 1001 + ServerTimes::MEMORY + 5;
    times.see(stampAt(later) - 7, later + 0.0001);
    EXPECT_NEAR(*times.toMonotonic(stampAt(later) - 7), later, 0.0007);
}

}  // namespace
