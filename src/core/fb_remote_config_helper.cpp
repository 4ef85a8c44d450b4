#include "core/fb_remote_config_helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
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
constexpr std::size_t LONGEST_THEME_ID = 32;
constexpr std::size_t LONGEST_LOGGED_VALUE = 60;

// What a served integer may be. Outside it, the reader gives its fallback.
struct Range {
    int lowest;
    int highest;
};

// Much shorter would put an interstitial after nearly every run; an hour is already as good as none.
constexpr Range AD_INTERVAL_RANGE{15, 3600};
// Steps of a tenth of the base speed: from half of it to twice it, which the perfect player still plays whole.
constexpr Range FLOATING_SPEED_RANGE{-5, 10};
constexpr Range SORTING_RULE_RANGE{0, 2};
constexpr Range AD_PRIORITY_RANGE{-1, 100};

bool defaultsInstalled = false;

// Each key is warned of once a launch, however often it is read.
void warnOnce(std::string_view key, const json::Value& served, std::string_view why) {
    static std::set<std::string, std::less<>> warned;
    if (!warned.emplace(key).second) return;
    std::string shown = served.dump();
    if (shown.size() > LONGEST_LOGGED_VALUE) shown = shown.substr(0, LONGEST_LOGGED_VALUE) + "...";
    Log::warn("The remote configuration's \"{}\" of {} {}; its default stands", key, shown, why);
}

// A service of this kind hands out texts, so a number is as good as its text. Null when the defaults are not yet in.
json::Value readValue(std::string_view key) {
    return defaultsInstalled ? remoteConfig::getValue(key) : json::Value();
}

std::optional<std::string> asText(const json::Value& value) {
    if (value.isString() || value.isNumber()) return value.toString();
    return std::nullopt;
}

// The served text, when it is one; anything else is warned of and gives nothing.
std::optional<std::string> readText(std::string_view key) {
    const json::Value value = readValue(key);
    if (value.isNull()) return std::nullopt;
    auto text = asText(value);
    if (!text) warnOnce(key, value, "is not a text");
    return text;
}

// The served number truncated towards zero, when it lies in its range.
int readInt(std::string_view key, int fallback, Range range) {
    const json::Value value = readValue(key);
    if (value.isNull()) return fallback;
    const auto text = asText(value);
    const float number = std::trunc(Utils::stringToFloat(text.value_or(""), NAN));
    if (std::isnan(number)) {
        warnOnce(key, value, "is not a number");
        return fallback;
    }
    if (number < float(range.lowest) || number > float(range.highest)) {
        warnOnce(key, value, fmt::format("lies outside {} to {}", range.lowest, range.highest));
        return fallback;
    }
    return int(number);
}

bool isThemeId(std::string_view id) {
    const auto isFit = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return id.size() <= LONGEST_THEME_ID && std::ranges::all_of(id, isFit);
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
    return readInt(AD_INTERVAL, INTERVAL_SHOW_ADS_SEC, AD_INTERVAL_RANGE);
}

// Every request carries the backend's keys, so a served address must be private on the way: TLS, or this machine
// while the game is developed. The configured address is the player's own and is taken as it stands.
std::string FBRemoteConfigHelper::getParseCloudUrl() {
    const std::string configured = PARSE_CLOUD_URL();
    const json::Value served = remoteConfig::getValue(BACKEND_URL);
    const std::string url = served.isString() ? *served.toString() : configured;
    if (url == configured) {
        if (!served.isString() && !served.isNull()) warnOnce(BACKEND_URL, served, "is not a text");
        return url;
    }
    if (!web::isWebAddress(url)) {
        warnOnce(BACKEND_URL, web::loggable(url), "is not a web address");
        return configured;
    }
    if (url.starts_with("https://") || web::isLoopbackAddress(url)) return url;
    warnOnce(BACKEND_URL, web::loggable(url), "is plain http to another machine");
    return configured;
}

std::string FBRemoteConfigHelper::getFirstTheme() {
    const std::string theme = readText(FIRST_THEME).value_or("");
    if (theme.empty()) return DEFAULT_THEME;
    if (isThemeId(theme)) return theme;
    warnOnce(FIRST_THEME, theme, "is not the id of a theme");
    return DEFAULT_THEME;
}

FirstPlayingMode FBRemoteConfigHelper::getFirstPlayingMode() {
    const auto mode = readText(FIRST_MODE);
    if (mode == "mix") return FirstPlayingMode::mix;
    if (mode == "zigzag") return FirstPlayingMode::zigzag;
    if (mode && mode != "normal") warnOnce(FIRST_MODE, *mode, "is not a mode");
    return FirstPlayingMode::normal;
}

int FBRemoteConfigHelper::getSongListSortingOrderRule() {
    return readInt(SORTING_RULE, 0, SORTING_RULE_RANGE);
}

float FBRemoteConfigHelper::getRollingSpeedFloating() {
    return DEFAULT_ROLLING_SPEED_FLOATING * (1 + 0.1f * float(readInt(FLOATING_SPEED, 0, FLOATING_SPEED_RANGE)));
}

int FBRemoteConfigHelper::getInterstitialAdPriority() {
    return readInt("interstitial_ad_priority", -1, AD_PRIORITY_RANGE);
}

int FBRemoteConfigHelper::getRewardedAdPriority() {
    return readInt("rewarded_ad_priority", -1, AD_PRIORITY_RANGE);
}

int FBRemoteConfigHelper::getBannerAdPriority() {
    return readInt("banner_ad_priority", -1, AD_PRIORITY_RANGE);
}
