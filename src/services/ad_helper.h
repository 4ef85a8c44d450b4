// When ads and their bonuses hold back.
#pragma once

class AdHelper {
public:
    static constexpr float FIRST_SESSION_NO_AD_DURATION = 120;  // seconds

    static bool isFirstSession();
    // True while the first session's quiet window lasts.
    static bool checkFirstSessionForNoAds();

    // Seconds since launch at which an ad last earned the result popup's gem bonus.
    static float lastTimestampGettingGemBonus();
    static void setLastTimestampGettingGemBonus(float seconds);
};
