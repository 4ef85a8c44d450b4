/*
 * Checks the rules of the hop mode with worked numbers: when each platform is reached, how far
 * aside it may lie, how the ball flies and how landings are judged.
 */
#include "gameplay/hop/hop_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/rng.h"

namespace {

TEST(HopRules, LapsJoinByTheFirstGap) {
    const HopBeats beats{.notes = {100, 300, 400, 900}, .firstJumpTimeSample = 200, .sampleRate = 100};
    // Platform 0 comes at 200 / 100 = 2 s, and the notes' gaps of 2, 1 and 5 s follow. Platform 4
    // opens the next lap 2 s after 10, at 12.
    const double expected[] = {2, 4, 5, 10, 12, 14, 15, 20, 22};
    for (int platform = 0; platform < 9; ++platform) {
        EXPECT_DOUBLE_EQ(hopTravelTime(beats, platform), expected[platform]);
        if (platform > 0) {
            EXPECT_FLOAT_EQ(hopGapBefore(beats, platform % 4), expected[platform] - expected[platform - 1]);
        }
    }
}

TEST(HopRules, TheTrackWidensAndRepeatsOnlyTheRightSide) {
    for (const auto& [spawnCount, widest] : {std::pair{-1, 2.0f}, {29, 2}, {30, 3}, {60, 3.5f}, {89, 3.5f}, {200, 4}}) {
        EXPECT_EQ(distanceBand(spawnCount, false).max, widest) << spawnCount;
    }
    EXPECT_EQ(distanceBand(5, true).max, 4);

    rng::seed(1);
    const auto tenthsAt = [](int platform, float previousX) {
        std::set<long> drawn;
        for (int i = 0; i < 2000; ++i) drawn.insert(std::lround(10 * drawLateralOffset({1, 2}, platform, previousX)));
        return drawn;
    };
    EXPECT_EQ(tenthsAt(2, 0), std::set<long>{0});
    EXPECT_EQ(tenthsAt(3, 0), std::set<long>{20});
    EXPECT_EQ(tenthsAt(9, -1), (std::set<long>{0, 10, 12, 14, 16, 18, 20}));
    // After a platform on the right both sides are open: 0 and six offsets on each side make 13.
    EXPECT_EQ(tenthsAt(9, 1).size(), 13);
}

TEST(HopRules, AFlightLastsUntilItsBeatUnlessThatIsTooFarOff) {
    struct Case {
        float timeLeft, jumpTime, speed, apex;
    };
    for (const Case flown : {Case{0.85f, 0.85f, 1, 6.454f},
                             {2, 2, 1, 6.5f},
                             {0.8f, 1, 1, 6.5f},
                             {1.2f, 1, 1, 6.5f},
                             {0.125f, 0.125f, 2, 3.5f}}) {
        const Flight flight = planFlight(flown.timeLeft, flown.jumpTime, flown.speed).value();
        EXPECT_FLOAT_EQ(-2 * flight.takeOffSpeed / flight.gravity, flown.timeLeft);
        // With t = -2v / g, the apex v * v / (2 * -g) equals v * t / 4.
        EXPECT_NEAR(flight.takeOffSpeed * flown.timeLeft / 4, flown.apex, 0.001);
    }
    EXPECT_FALSE(planFlight(0.79f, 1, 1));
    EXPECT_FALSE(planFlight(1.21f, 1, 1));
    EXPECT_FALSE(planFlight(0, 0, 1));  // two onsets on one sample
}

TEST(HopRules, LandingsMakeStreaks) {
    int streak = 0;
    // A positive streak counts landings nearer than 1.2, a negative one the others, and a change
    // of kind starts again at 1 or -1.
    for (const auto& [offset, expected] : {std::pair{0.0f, 1}, {-1.19f, 2}, {1.2f, -1}, {3, -2}, {0.5f, 1}}) {
        streak = nextStreak(streak, judgeLanding(offset));
        EXPECT_EQ(streak, expected) << offset;
    }
    EXPECT_EQ(judgeLanding(-1.8f), BeatActionAccuracy::Great);
    EXPECT_EQ(judgeLanding(1.81f), BeatActionAccuracy::Miss);
}

}  // namespace
