// Daily caps of rewarded ads. A clock set back counts as a day that is used up.
#pragma once

class AdLimiter {
public:
    enum class AdType { Gems = 0, Spinner = 1, Challenge = 2 };

    static void countAd(AdType type);
    static int getCountedAds(AdType type);
    static bool isLimited(AdType type);
};
