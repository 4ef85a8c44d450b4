#include "core/fb_remote_config_helper.h"

#include <cmath>
#include <string_view>

#include "core/utils.h"
#include "engine/io/log.h"
#include "engine/io/web.h"
#include "platform/config.h"
#include "platform/remote_config.h"

namespace {

constexpr const char* AD_INTERVAL = "interval_show_ad_seconds";
constexpr const char* BACKEND_URL = "parse_cloud_url";
constexpr const char* FIRST_THEME = "first_theme";
constexpr const char* FIRST_MODE = "first_playing_mode";
constexpr const char* FLOATING_SPEED = "rolling_speed_floating";
constexpr const char* SORTING_RULE = "songlist_sorting_order_rule";

constexpr const char* DEFAULT_THEME = "ThemeRandom";
constexpr float DEFAULT_ROLLING_SPEED_FLOATING = 3.2f;

bool defaultsInstalled = false;

std::string readText(std::string_view key) {
    return defaultsInstalled ? remoteConfig::getString(key) : "";
}

int readInt(std::string_view key, int fallback) {
    const float number = Utils::stringToFloat(readText(key), float(fallback));
    const bool fitsAnInt = std::abs(number) < 0x1p31f;
    return fitsAnInt ? int(number) : fallback;
}

}  // namespace

std::string FBRemoteConfigHelper::PARSE_CLOUD_URL() {
    return config::getString("backend.url");
}

json::Object FBRemoteConfigHelper::getDefaultConfigs() {
    return {
        {AD_INTERVAL, INTERVAL_SHOW_ADS_SEC},
        {BACKEND_URL, PARSE_CLOUD_URL()},
        {FIRST_THEME, DEFAULT_THEME},
        {FIRST_MODE, "mix"},
        {FLOATING_SPEED, 0},
        {SORTING_RULE, 0},
    };
}

void FBRemoteConfigHelper::installDefaultConfigs() {
    remoteConfig::setDefaults(getDefaultConfigs());
    defaultsInstalled = true;
}

bool FBRemoteConfigHelper::isDefaultConfigAvailable() {
    return defaultsInstalled;
}

int FBRemoteConfigHelper::getIntervalShowAdSeconds() {
    return readInt(AD_INTERVAL, INTERVAL_SHOW_ADS_SEC);
}

// Every request carries the backend's keys, so a served address must be private on the way: TLS, or this machine
// while the game is developed. The configured address is the player's own and is taken as it stands.
std::string FBRemoteConfigHelper::getParseCloudUrl() {
    const std::string configured = PARSE_CLOUD_URL();
    const std::string url = remoteConfig::getString(BACKEND_URL);
    if (url == configured) return url;
    if (!web::isWebAddress(url)) return configured;
    if (url.starts_with("https://") || web::isLoopbackAddress(url)) return url;
    Log::warn("The remote configuration's backend address {} is plain http to another machine; keeping {}",
              web::loggable(url), web::loggable(configured));
    return configured;
}

std::string FBRemoteConfigHelper::getFirstTheme() {
    const std::string theme = readText(FIRST_THEME);
    return theme.empty() ? DEFAULT_THEME : theme;
}

FirstPlayingMode FBRemoteConfigHelper::getFirstPlayingMode() {
    const std::string mode = readText(FIRST_MODE);
    if (mode == "mix") return FirstPlayingMode::mix;
    if (mode == "zigzag") return FirstPlayingMode::zigzag;
    return FirstPlayingMode::normal;
}

int FBRemoteConfigHelper::getSongListSortingOrderRule() {
    return readInt(SORTING_RULE, 0);
}

float FBRemoteConfigHelper::getRollingSpeedFloating() {
    const float speed = DEFAULT_ROLLING_SPEED_FLOATING * (1 + 0.1f * float(readInt(FLOATING_SPEED, 0)));
    return speed > 0 ? speed : DEFAULT_ROLLING_SPEED_FLOATING;
}

int FBRemoteConfigHelper::getInterstitialAdPriority() {
    return readInt("interstitial_ad_priority", -1);
}

int FBRemoteConfigHelper::getRewardedAdPriority() {
    return readInt("rewarded_ad_priority", -1);
}

int FBRemoteConfigHelper::getBannerAdPriority() {
    return readInt("banner_ad_priority", -1);
}
