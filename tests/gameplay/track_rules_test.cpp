/*
 * Checks the plain functions behind the track with worked numbers: its measures, the shape of a
 * platform, the judging of a touch, the places of the stars and the song time after a continue. No
 * run is needed, as each result follows from the arguments alone.
 */
#include "gameplay/rolling/track_rules.h"

#include <gtest/gtest.h>

#include "gameplay/run/game_controller.h"

TEST(TrackRules, HigherLevelsGetShorterEndsAndASmallerRadius) {
    struct Case {
        GameMode mode;
        float level, radius, head, tail;
    };
    // Level 3 and 3.01 stand on either side of a border: the ends are already shorter just above
    // 3, while the radius is still 0.256.
    for (const Case& c : {Case{GameMode::Normal, 3, 0.256f, 0.288f, 0.512f},
                          {GameMode::Normal, 3.01f, 0.256f, 0.28224f, 0.48928f},
                          {GameMode::Heroic, 10, 0.24448f, 0.27072f, 0.44352f},
                          {GameMode::Tunnel, 21, 0.22176f, 0.25376f, 0.37472f},
                          {GameMode::ZigZag, 1, 0.224f, 0.288f, 0.512f},
                          {GameMode::PlanetRush, 16, 0.4074f, 0.25952f, 0.39776f}}) {
        SCOPED_TRACE(testing::Message() << gameModeName(c.mode) << " at level " << c.level);
        const TrackMetrics metrics = measureTrack(c.mode, 3.2f, c.level);
        EXPECT_NEAR(metrics.perfectPointRadius, c.radius, 1e-5);
        EXPECT_NEAR(metrics.headExtension, c.head, 1e-5);
        EXPECT_NEAR(metrics.tailExtension, c.tail, 1e-5);
    }
}

TEST(TrackRules, AFloatingPlatformOverlapsBothOfItsPointsUnlessItIsRapid) {
    const TrackMetrics metrics = measureTrack(GameMode::Normal, 3.2f, 1);
    const FloatingShape ordinary = shapeFloatingPlatform(metrics, 2, 7);
    EXPECT_FALSE(ordinary.isRapid);
    // The platform reaches from -2.192 to 0.608, a length of 2.8 about a centre at -0.792, so 0
    // and -2 both lie on it.
    EXPECT_NEAR(ordinary.centreOffset + ordinary.length / 2, 0.608f, 1e-5);
    EXPECT_NEAR(ordinary.centreOffset - ordinary.length / 2, -2 - 0.192f, 1e-5);

    const FloatingShape rapid = shapeFloatingPlatform(metrics, 0.9f, 7);
    EXPECT_TRUE(rapid.isRapid);
    EXPECT_EQ(rapid.centreOffset, 0);
    // The same short distance of 0.9 makes a rapid platform at index 7 but not at index 0.
    EXPECT_FALSE(shapeFloatingPlatform(metrics, 0.9f, 0).isRapid);
}

TEST(TrackRules, JudgingHasOpenBounds) {
    using enum BeatActionAccuracy;
    // With a radius of 0.25, an offset of exactly 0.25 is no longer Perfect, and one of 0.375,
    // half as much again, is no longer Great. The sign makes no difference.
    for (const auto& [offset, accuracy] :
         {std::pair{0.0f, Perfect}, {-0.24f, Perfect}, {0.25f, Great}, {-0.3f, Great}, {0.375f, Miss}, {-2.0f, Miss}}) {
        EXPECT_EQ(judgeOffset(offset, 0.25f), accuracy) << offset;
    }
}

TEST(TrackRules, StarsLieAlongTheSongAndKnowTheirNumber) {
    EXPECT_EQ(findStarIndexes(3), (std::array{0, 1, 2}));
    // The last star lies on the last note, 119 of 0 to 119.
    const auto stars = findStarIndexes(120);
    EXPECT_EQ(stars, (std::array{31, 69, 119}));
    EXPECT_EQ(numberOfStar(69, stars, 0), 2);  // the first was missed
    EXPECT_EQ(numberOfStar(30, stars, 0), 1);  // taken before the landing
    EXPECT_EQ(numberOfStar(0, stars, 1), 3);
}

TEST(TrackRules, AContinueLeavesTwoSecondsToItsNote) {
    // The result is the note's time less what the song plays in 2 s minus the last argument. Lap
    // 1: 30 - 1.9 = 28.1. Lap 3, at 1.4 times the speed: 30 - 2 x 1.4 = 27.2.
    EXPECT_FLOAT_EQ(songTimeOnContinue(30, 1, 0.1f), 28.1f);
    EXPECT_FLOAT_EQ(songTimeOnContinue(30, 3, 0), 27.2f);
    // At lap 2 the speed is 1.2: 1.2 - 1.9 x 1.2 = -1.08, a time before the song's start.
    EXPECT_NEAR(songTimeOnContinue(1.2f, 2, 0.1f), -0.9f * 1.2f, 1e-5);  // the music waits 0.9 s
}
