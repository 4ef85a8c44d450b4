/*
 * Checks what the game reads from remote configuration when the served values are good, out of
 * range or of the wrong type. A local HTTP peer plays the server: serve publishes one key, fetches
 * and activates it, and the test then asks the matching getter. As the other keys are left out of
 * the reply, their getters show what holds without a served value. The accepted ranges and the
 * fallbacks are spelled out in the tables of cases.
 */
#include <functional>
#include <map>
#include <tuple>

#include "core/fb_remote_config_helper.h"
#include "platform/config.h"
#include "platform/remote_config.h"
#include "support/http_peer.h"
#include "support/stage.h"

namespace {

using Remote = FBRemoteConfigHelper;

struct RemoteValues : Stage {
    RemoteValues() {
        config::set("remoteConfig.url", peer.url("/values"));
        config::set("backend.url", "https://built.in/parse");
    }

    // Can be called again and again within a test, each call replacing what the peer answers. The
    // callback activates whatever the fetch status is, and finishWebRequests comes last so that
    // this has happened before a getter is asked.
    void serve(const std::string& key, json::Value value) {
        peer.serve("/values", {json::Value(json::Object{{key, value}}).dump()});
        Remote::installDefaultConfigs();
        remoteConfig::fetch([](remoteConfig::FetchStatus) { remoteConfig::activate(); });
        finishWebRequests();
    }

    HttpPeer peer;
};

TEST_F(RemoteValues, FallBackUntilTheDefaultsAreInstalled) {
    // Nothing is installed yet here, so this is the getter's own fallback; after serve has
    // installed the defaults, the same getter gives mix.
    EXPECT_EQ(Remote::getFirstPlayingMode(), FirstPlayingMode::normal);
    serve("first_theme", "");
    EXPECT_EQ(Remote::getFirstPlayingMode(), FirstPlayingMode::mix);
    EXPECT_EQ(Remote::getFirstTheme(), "ThemeRandom");
    EXPECT_EQ(Remote::getBannerAdPriority(), -1);
}

TEST_F(RemoteValues, GiveASpeedAboveZeroWhateverIsServed) {
    // A served whole number n gives 3.2 * (1 + n / 10): 2 gives 3.84 and -3 gives 2.24. Fractions
    // are cut off, so "2.9" counts as 2, and blanks and a plus sign are accepted. By that formula
    // -10 would stand still and -50 would run backwards; these, and texts that are no number, give
    // the speed for 0, which is 3.2.
    const std::pair<json::Value, float> cases[] = {
        {"2.9", 3.84f}, {" +2 ", 3.84f}, {-3, 2.24f},   {"abc", 3.2f},  {"2x", 3.2f},
        {-10, 3.2f},    {-50, 3.2f},     {"nan", 3.2f}, {"1e30", 3.2f}, {"1e99", 3.2f},
    };
    for (const auto& [value, speed] : cases) {
        serve("rolling_speed_floating", value);
        EXPECT_FLOAT_EQ(Remote::getRollingSpeedFloating(), speed) << value.dump();
    }
}

TEST_F(RemoteValues, AValueOutsideItsRangeOrOfAnotherTypeGivesTheFallbackWithOneWarning) {
    const std::map<std::string, std::function<std::string()>> readers = {
        {"interval_show_ad_seconds", [] { return std::to_string(Remote::getIntervalShowAdSeconds()); }},
        {"rolling_speed_floating", [] { return fmt::format("{:.2f}", Remote::getRollingSpeedFloating()); }},
        {"songlist_sorting_order_rule", [] { return std::to_string(Remote::getSongListSortingOrderRule()); }},
        {"first_playing_mode", [] { return std::to_string(int(Remote::getFirstPlayingMode())); }},
        {"first_theme", [] { return Remote::getFirstTheme(); }},
        {"parse_cloud_url", [] { return Remote::getParseCloudUrl(); }},
        {"banner_ad_priority", [] { return std::to_string(Remote::getBannerAdPriority()); }},
    };
    // The cases stand on both sides of each limit where one is known: 3600 seconds is taken and
    // 3601 is not, speeds run from -5 to 10, and names are compared with their case, so "zigzag"
    // is taken and "ZigZag" is not.
    const std::tuple<std::string, json::Value, std::string> cases[] = {
        {"interval_show_ad_seconds", 15, "15"},
        {"interval_show_ad_seconds", "3600", "3600"},
        {"interval_show_ad_seconds", -100, "60"},
        {"interval_show_ad_seconds", 0, "60"},
        {"interval_show_ad_seconds", 3601, "60"},
        {"interval_show_ad_seconds", true, "60"},
        {"interval_show_ad_seconds", json::Object{{"seconds", 30}}, "60"},
        {"rolling_speed_floating", 10, "6.40"},
        {"rolling_speed_floating", -5, "1.60"},
        {"rolling_speed_floating", 2'000'000'000, "3.20"},
        {"rolling_speed_floating", 11, "3.20"},
        {"rolling_speed_floating", -6, "3.20"},
        {"rolling_speed_floating", json::Array{10}, "3.20"},
        {"songlist_sorting_order_rule", 2, "2"},
        {"songlist_sorting_order_rule", 3, "0"},
        {"songlist_sorting_order_rule", -1, "0"},
        {"first_playing_mode", "zigzag", "1"},
        {"first_playing_mode", "ZigZag", "0"},
        {"first_playing_mode", json::Array{"mix"}, "0"},
        {"first_theme", "Theme2", "Theme2"},
        {"first_theme", "../Theme2", "ThemeRandom"},
        {"first_theme", std::string(1000, 'T'), "ThemeRandom"},
        {"first_theme", json::Object{}, "ThemeRandom"},
        {"parse_cloud_url", 1337, "https://built.in/parse"},
        {"parse_cloud_url", "http://moved.on/parse", "https://built.in/parse"},
        {"banner_ad_priority", 101, "-1"},
    };
    for (const auto& [key, value, read] : cases) {
        serve(key, value);
        EXPECT_EQ(readers.at(key)(), read) << key << " of " << value.dump();
        // A second read must give the same value and, by the count below, no further warning.
        EXPECT_EQ(readers.at(key)(), read) << key << " of " << value.dump() << ", read again";
    }
    // One warning per key for the whole test, however many bad values it was served. A reader
    // added above therefore needs at least one bad case, or its count stays 0.
    for (const auto& [key, reader] : readers) {
        EXPECT_EQ(timesLogged(fmt::format("remote configuration's \"{}\"", key)), 1) << key;
    }
}

TEST_F(RemoteValues, MoveTheBackendOnlyWhereItsKeysTravelPrivately) {
    // An address is taken with https and a host, or with plain http if the host is this machine:
    // an address in 127.x.x.x, localhost in any case, or [::1]. A host name that merely begins
    // like one of these is refused, and so is an address in a private network such as 10.0.0.7.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"parse", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"http://moved.on/parse", false},
        {"http://10.0.0.7:1337/parse", false},
        {"http://127.evil.example/parse", false},
        {"http://localhost.example/parse", false},
        {"https://moved.on/parse", true},
        {"http://127.0.0.1:1337/parse", true},
        {"http://127.1.2.3/parse", true},
        {"http://LocalHost:1337/parse", true},
        {"http://[::1]:1337/parse", true},
    };
    for (const auto& [url, taken] : cases) {
        serve("parse_cloud_url", url);
        EXPECT_EQ(Remote::getParseCloudUrl(), taken ? url : "https://built.in/parse") << url;
    }

    // The player's own address is not judged.
    config::set("backend.url", "http://lan.example/parse");
    // Serves another key, so that no parse_cloud_url comes from the server and the configured
    // address is read.
    serve("first_theme", "Theme1");
    EXPECT_EQ(Remote::getParseCloudUrl(), "http://lan.example/parse");
}

}  // namespace
