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

    void serve(const std::string& key, json::Value value) {
        peer.serve("/values", {json::Value(json::Object{{key, value}}).dump()});
        Remote::installDefaultConfigs();
        remoteConfig::fetch([](remoteConfig::FetchStatus) { remoteConfig::activate(); });
        finishWebRequests();
    }

    HttpPeer peer;
};

TEST_F(RemoteValues, FallBackUntilTheDefaultsAreInstalled) {
    EXPECT_EQ(Remote::getFirstPlayingMode(), FirstPlayingMode::normal);
    serve("first_theme", "");
    EXPECT_EQ(Remote::getFirstPlayingMode(), FirstPlayingMode::mix);
    EXPECT_EQ(Remote::getFirstTheme(), "ThemeRandom");
    EXPECT_EQ(Remote::getBannerAdPriority(), -1);
}

TEST_F(RemoteValues, GiveASpeedAboveZeroWhateverIsServed) {
    const std::pair<json::Value, float> cases[] = {
        {"2.9", 3.84f}, {" +2 ", 3.84f}, {-3, 2.24f},   {"abc", 3.2f},  {"2x", 3.2f},
        {-10, 3.2f},    {-50, 3.2f},     {"nan", 3.2f}, {"1e30", 3.2f}, {"1e99", 3.2f},
    };
    for (const auto& [value, speed] : cases) {
        serve("rolling_speed_floating", value);
        EXPECT_FLOAT_EQ(Remote::getRollingSpeedFloating(), speed) << value.dump();
    }
}

TEST_F(RemoteValues, MoveTheBackendOnlyWhereItsKeysTravelPrivately) {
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
    serve("first_theme", "Theme1");
    EXPECT_EQ(Remote::getParseCloudUrl(), "http://lan.example/parse");
}

}  // namespace
