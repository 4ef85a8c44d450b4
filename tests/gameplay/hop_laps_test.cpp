#include "gameplay/hop/hop_laps.h"

#include <gtest/gtest.h>

namespace {

constexpr int BEATS = 4;

TEST(HopLaps, AContinueAfterAnyTakeOffGoesOnFromThePlatformLastLeftAndCountsEachWrapOnce) {
    for (int takeOffs = 1; takeOffs <= 3 * BEATS + 2; ++takeOffs) {
        SCOPED_TRACE(takeOffs);
        HopLaps laps(BEATS);
        for (int platform = 0; platform < takeOffs; ++platform) {
            EXPECT_EQ(laps.takeOff(), platform >= BEATS && platform % BEATS == 0);
        }
        EXPECT_EQ(laps.leg() == HopLaps::Leg::BetweenLaps, takeOffs % BEATS == 0);

        laps.restOnLastLeft();
        const int platform = takeOffs - 1;
        ASSERT_EQ(laps.firstLaid(), platform);
        EXPECT_EQ(laps.currentJumpNote(), platform % BEATS);
        for (int left = platform; left < platform + 2 * BEATS; ++left) {
            laps.takeOff();
            EXPECT_EQ(laps.wraps(), left / BEATS) << left;
        }
    }
}

TEST(HopLaps, TheFlightClockBeginsAgainAtEveryWrapAndTheFirstContinueForgetsOnlyTheSpeedsLaps) {
    HopLaps laps(2);
    laps.startClock(-0.1);
    EXPECT_FLOAT_EQ(laps.timeLeft(0.5f), 0.5f);  // a landing that comes before the first step is not early
    laps.takeOff();
    laps.schedule(0.5f);
    laps.tick(0.6);
    EXPECT_FLOAT_EQ(laps.timeLeft(0.5f), 0.5f);
    laps.takeOff();
    laps.schedule(0.5f);
    laps.tick(0.7);
    EXPECT_FLOAT_EQ(laps.timeLeft(0.5f), 0.3f);

    ASSERT_TRUE(laps.takeOff());
    EXPECT_FLOAT_EQ(laps.timeLeft(0.5f), 0.5f);
    EXPECT_EQ(laps.endlessMode(), 1);
    laps.restartEndlessMode();
    laps.takeOff();
    ASSERT_TRUE(laps.takeOff());
    EXPECT_EQ(laps.endlessMode(), 1);
    EXPECT_EQ(laps.wraps(), 2);
}

}  // namespace
