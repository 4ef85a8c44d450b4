/*
 * Checks how experience turns into levels and ranks, and how much of it a run earns. The level is
 * fractional, its whole part selects the rank, and stored totals must survive values near the
 * limit of 64 bits.
 */
#include <cmath>

#include "state/game_progress.h"
#include "state/level_helper.h"
#include "state/nobility_helper.h"
#include "support/stage.h"

namespace {

using Level = Stage;

TEST_F(Level, FollowsTheThresholds) {
    // From level 2 on, level n begins at 250 * ((n - 1)² + 1), so level 5 needs 250 * 17 = 4250.
    // Between thresholds the level rises linearly: 875 is halfway from 500 to 1250 and gives 2.5.
    const std::tuple<int, float, std::string> cases[] = {
        {-40, 1, "Novice"}, {0, 1, "Novice"},      {499, 1.998f, "Novice"},
        {500, 2, "Novice"}, {875, 2.5f, "Novice"}, {1250, 3, "Apprentice"},
        {4250, 5, "Elite"}, {361250, 39, "King"},  {380500, 40, "Legendary"},
    };
    for (const auto& [xp, level, rank] : cases) {
        EXPECT_FLOAT_EQ(LevelHelper::xpToLevel(xp), level) << xp;
        EXPECT_EQ(LevelHelper::xpToLevelRounded(xp), int(level)) << xp;
        EXPECT_EQ(NobilityHelper::getNobility(int(level)).label, rank) << xp;
    }
}

TEST_F(Level, StaysFiniteForAnyTotal) {
    for (int bits = 20; bits < 63; ++bits) {
        const double xp = std::ldexp(1, bits);
        EXPECT_NEAR(LevelHelper::xpToLevel(std::int64_t(xp)) / (1 + std::sqrt(xp / 250)), 1, 1e-3) << bits;
    }
    // Adding 100 here would overflow, so the total has to stop at the maximum.
    LevelHelper::setXpToLocal(INT64_MAX - 1);
    LevelHelper::updateXp(100);
    EXPECT_EQ(LevelHelper::getCurrentXp(), INT64_MAX);
    EXPECT_TRUE(std::isfinite(LevelHelper::level()));
}

TEST_F(Level, ARunPaysByModeAndLessOnceMastered) {
    const auto xpIn = [](GameMode mode) {
        return LevelHelper::calculateRewardedXpFromPassedDistance("song", *GameModeInfo::find(mode), 1000);
    };
    EXPECT_EQ(xpIn(GameMode::Normal), 900);
    EXPECT_EQ(xpIn(GameMode::Heroic), 2699);
    GameProgress::setSongRecordToLocal("song", GameMode::Normal, 10, 7);
    // The stored record lowers the pay for the same distance to four fifths, 900 * 0.8 = 720.
    EXPECT_EQ(xpIn(GameMode::Normal), 720);
    EXPECT_EQ(xpIn(GameMode::Hop), 450);
}

}  // namespace
