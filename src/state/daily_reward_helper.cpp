/*
 * Works out the state of the streak from two preferences, the day of the last claim and a number
 * that holds pack and shares. The getters go through reviewStreak, which reads both afresh and may
 * delete the second. The setters stamp today's date together with the claim.
 */
#include "state/daily_reward_helper.h"

#include "engine/io/prefs.h"
#include "state/stored_day.h"

namespace {

constexpr const char* DAY_KEY = "dr_claim_date";
constexpr const char* CLAIM_KEY = "dr_last_reward_data";  // pack index x 10 + shares taken

constexpr int PACK_COUNT = DailyRewardHelper::listDRPack.size();
constexpr int SINGLE = 1;
constexpr int DOUBLED = 2;

struct Today {
    int packIndex = 0;
    int sharesTaken = 0;
};

// Where the streak stands today. One that is lost is forgotten on the way.
Today reviewStreak() {
    const std::optional<int> days = daysSinceStoredDay(DAY_KEY);
    const int claim = prefs::getInt(CLAIM_KEY, -1);
    // Claim 32 is pack 3 with both shares taken. On the same day it comes back as it is, a day
    // later it gives pack 4 with none taken, and 52 wraps round to pack 0. The sign needs its own
    // test because -1 / 10 is 0, which would pass for a pack.
    if (claim >= 0 && claim / 10 < PACK_COUNT) {
        if (days == 0) return {claim / 10, claim % 10};
        if (days == 1) return {(claim / 10 + 1) % PACK_COUNT, 0};
    }
    prefs::deleteKey(CLAIM_KEY);
    // With the stored day still ahead, both shares count as taken, so sharesLeftToday gives 0.
    const bool clockWasSetBack = days && *days < 0;
    return {0, clockWasSetBack ? DOUBLED : 0};
}

void setClaimed(int index, int shares) {
    storeToday(DAY_KEY);
    prefs::setInt(CLAIM_KEY, index * 10 + shares);
}

}  // namespace

const DRPack& DailyRewardHelper::getTodayDRPack() {
    return listDRPack[reviewStreak().packIndex];
}

bool DailyRewardHelper::isClaimedX1Today() {
    return reviewStreak().sharesTaken > 0;
}

bool DailyRewardHelper::isClaimedX2Today() {
    return reviewStreak().sharesTaken == DOUBLED;
}

int DailyRewardHelper::sharesLeftToday() {
    return SHARES_A_DAY - int(isClaimedX1Today()) - int(isClaimedX2Today());
}

void DailyRewardHelper::setClaimedX1(int index) {
    setClaimed(index, SINGLE);
}

void DailyRewardHelper::setClaimedX2(int index) {
    setClaimed(index, DOUBLED);
}
