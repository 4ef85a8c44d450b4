#include "gameplay/hop/hop_laps.h"

#include <gtest/gtest.h>

#include "core/game_setting.h"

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

// A take-off that gives no bounce is given back, and the ball falls through the platform that it had landed on.
TEST(HopLaps, ATakeOffGivenBackFliesToTheBeatBeforeAndAContinueGoesOnFromThePlatformLastLeft) {
    for (int takeOffs = 2; takeOffs <= 2 * BEATS + 1; ++takeOffs) {
        SCOPED_TRACE(takeOffs);
        HopLaps laps(BEATS);
        for (int platform = 0; platform < takeOffs - 1; ++platform) laps.takeOff();
        const int flyingTo = laps.currentJumpNote();
        const HopLaps::Leg leg = laps.leg();
        const bool isWrap = laps.takeOff();
        laps.giveBack();
        EXPECT_EQ(laps.currentJumpNote(), flyingTo);
        if (isWrap) continue;  // the next lap has begun with its music
        EXPECT_EQ(laps.leg(), leg);

        laps.restOnLastLeft();
        EXPECT_EQ(laps.firstLaid(), takeOffs - 2);
        laps.takeOff();
        EXPECT_EQ(laps.currentJumpNote(), flyingTo);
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

// A continue lays the ring again from the platform that the ball goes back on, and with it the lap being laid and the
// speed-up that a platform brings.
TEST(HopLaps, AContinueLaysAgainFromThePlatformLastLeft) {
    constexpr int SPEED_UP_PLATFORM = GameSetting::UP_SPEED_SCORE - 1;
    HopLaps laps(BEATS);
    laps.layFromFirst();
    EXPECT_EQ(laps.layNext(), 0);
    EXPECT_EQ(laps.lapBeingLaid(), 1);
    while (laps.lastLaid() < SPEED_UP_PLATFORM) {
        EXPECT_FALSE(laps.takeSpeedUpDue()) << laps.lastLaid();
        laps.layNext();
    }
    EXPECT_TRUE(laps.takeSpeedUpDue());
    EXPECT_FALSE(laps.takeSpeedUpDue());
    EXPECT_EQ(laps.lapBeingLaid(), SPEED_UP_PLATFORM / BEATS + 1);

    for (int platform = 0; platform < SPEED_UP_PLATFORM - 2; ++platform) laps.takeOff();
    laps.restOnLastLeft();
    laps.layFromFirst();
    EXPECT_EQ(laps.layNext(), laps.firstLaid());
    EXPECT_EQ(laps.lapBeingLaid(), laps.firstLaid() / BEATS + 1);
    while (laps.lastLaid() < SPEED_UP_PLATFORM) laps.layNext();
    EXPECT_TRUE(laps.takeSpeedUpDue());
}

// The gate's lap goes by the furthest platform laid: a continue from behind a gate laid ahead keeps its lap.
TEST(HopLaps, TheLapOfTheLastGateIsTheFurthestLaidAndAContinueKeepsIt) {
    HopLaps laps(BEATS);
    laps.layFromFirst();
    // The first gate is that of lap 3, since lap 2 begins within the ring laid at the start.
    const std::pair<int, int> lapAfterLaying[] = {
        {0, 1}, {BEATS, 1}, {2 * BEATS - 1, 1}, {2 * BEATS, 3}, {3 * BEATS, 4}};
    for (const auto& [platform, lap] : lapAfterLaying) {
        while (laps.lastLaid() < platform) laps.layNext();
        EXPECT_EQ(laps.lapOfLastGate(), lap) << platform;
    }
    for (int platform = 0; platform < 2 * BEATS - 2; ++platform) laps.takeOff();
    laps.restOnLastLeft();
    laps.layFromFirst();
    EXPECT_EQ(laps.layNext(), 2 * BEATS - 3);
    EXPECT_EQ(laps.lapOfLastGate(), 4);
}

}  // namespace
