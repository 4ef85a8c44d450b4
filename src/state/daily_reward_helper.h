// The six-day streak of daily rewards. The caller grants the gems; this class remembers the claims.
#pragma once

#include <array>

struct DRPack {
    int index = 0;
    int gems = 0;
};

class DailyRewardHelper {
public:
    static constexpr std::array<DRPack, 6> listDRPack{{{0, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, 30}}};
    static constexpr int SHARES_A_DAY = 2;

    // Forgets a streak that has been lost.
    static const DRPack& getTodayDRPack();

    static bool isClaimedX1Today();  // single or doubled
    static bool isClaimedX2Today();
    static int sharesLeftToday();
    static void setClaimedX1(int index);
    static void setClaimedX2(int index);
};
