/*
 * Steps the calendar through chosen days and checks which daily pack or free box can be claimed.
 * The state lives in two preferences, the date of the last claim and a number joining the pack's
 * index with how often it was claimed; some tests write them directly to start from a given
 * streak.
 */
#include <cstdlib>

#include "engine/io/prefs.h"
#include "engine/scene/calendar.h"
#include "state/daily_reward_helper.h"
#include "state/magic_box_helper.h"
#include "support/stage.h"

namespace {

struct DailyReward : Stage {
    static void setClock(int dayOfMarch, std::string_view time = "12:00:00") {
        calendar::set(*calendar::parseLocal(fmt::format("2027-03-{:02}T{}", dayOfMarch, time)));
    }

    // The gems of today's pack, or 0 when it has been claimed.
    static int claim() {
        if (DailyRewardHelper::isClaimedX1Today()) return 0;
        const DRPack pack = DailyRewardHelper::getTodayDRPack();
        DailyRewardHelper::setClaimedX1(pack.index);
        return pack.gems;
    }
};

TEST_F(DailyReward, RunsOverSevenCalendarDaysAcrossAClockChange) {
    // Summer time begins on the last Sunday of March, so dividing elapsed seconds by 24 hours
    // would miscount the days.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // 28 March has 23 hours
    tzset();
    std::vector<int> paid;
    for (int day = 25; day <= 31; ++day) {
        // Alternating between the start and the end of a day puts successive claims from two
        // seconds to almost 48 hours apart; just the calendar date may matter.
        setClock(day, day % 2 ? "00:00:01" : "23:59:59");
        paid.push_back(claim());
        EXPECT_EQ(claim(), 0);
    }
    EXPECT_EQ(paid, (std::vector{5, 10, 15, 20, 25, 30, 5}));
}

TEST_F(DailyReward, CanBeDoubledAfterASingleClaim) {
    prefs::setInt("dr_claim_date", 20270228);
    // The number is index * 10 + claims: 21 is pack 2 claimed once. The next day therefore offers
    // pack 3 with 20 gems, and doubling it stores 32.
    prefs::setInt("dr_last_reward_data", 21);
    EXPECT_EQ(claim(), 20);
    EXPECT_FALSE(DailyRewardHelper::isClaimedX2Today());
    DailyRewardHelper::setClaimedX2(3);
    EXPECT_TRUE(DailyRewardHelper::isClaimedX2Today());
    EXPECT_EQ(DailyRewardHelper::getTodayDRPack().index, 3);
    EXPECT_EQ(prefs::getInt("dr_claim_date"), 20270301);
    EXPECT_EQ(prefs::getInt("dr_last_reward_data"), 32);
}

TEST_F(DailyReward, StartsOverAfterAMissedDayOrAClockSetBack) {
    std::vector<int> paid;
    // Skipping day 3 restarts the packs at 5 gems. Going back from day 5 to day 4 pays nothing,
    // and day 5 then pays the first pack again.
    for (const int day : {1, 2, 4, 5, 4, 5}) {
        setClock(day);
        paid.push_back(claim());
    }
    EXPECT_EQ(paid, (std::vector{5, 10, 5, 10, 0, 5}));
}

TEST_F(DailyReward, TakesImpossibleStoredValuesForALostStreak) {
    // Dates that do not exist, and claims whose index or count is out of range: 61 would be pack
    // 6, while the last is pack 5. For the entries dated 20270301, which is today, a believed
    // value would pay 0 instead of 5.
    const std::pair<int, int> cases[] = {
        {20270229, 21}, {20271345, 21}, {2000000000, 21}, {-1, 21}, {20270301, 61}, {20270228, 991}, {20270301, -11},
    };
    for (const auto& [date, lastClaim] : cases) {
        prefs::setInt("dr_claim_date", date);
        prefs::setInt("dr_last_reward_data", lastClaim);
        EXPECT_EQ(claim(), 5) << date << " " << lastClaim;
    }
}

TEST_F(DailyReward, TheFreeBoxComesBackTheNextDayOnly) {
    setClock(2);
    EXPECT_FALSE(MagicBoxHelper::checkFreeMagicBoxClaimed());
    MagicBoxHelper::setFreeMagicBoxClaimed();
    for (const int day : {1, 2, 3}) {
        setClock(day);
        // Day 1 lies before the claim and still counts as claimed, so turning the clock back frees
        // no second box.
        EXPECT_EQ(MagicBoxHelper::checkFreeMagicBoxClaimed(), day <= 2) << day;
    }
}

}  // namespace
