// Typed readers of the remote configuration. Each has a fallback, so play never depends on the service.
#pragma once

#include <string>

#include "engine/io/json.h"

enum class FirstPlayingMode { normal, zigzag, mix };

class FBRemoteConfigHelper {
public:
    static constexpr int INTERVAL_SHOW_ADS_SEC = 60;
    // The configured backend address; empty when there is none.
    static std::string PARSE_CLOUD_URL();

    static json::Object getDefaultConfigs();
    // Hands the defaults to the service. Until then the readers give their fallbacks.
    static void installDefaultConfigs();
    static bool isDefaultConfigAvailable();

    static int getIntervalShowAdSeconds();
    static std::string getParseCloudUrl();
    static std::string getFirstTheme();
    static FirstPlayingMode getFirstPlayingMode();
    static int getSongListSortingOrderRule();
    static float getRollingSpeedFloating();  // units a second, above 0
    static int getInterstitialAdPriority();
    static int getRewardedAdPriority();
    static int getBannerAdPriority();

    static int getVipPriceGems() { return 500; }
    static int getPercentSaleOffTheme3() { return 0; }
    static int getZigZagDashSpaceParams() { return 7070; }
};
