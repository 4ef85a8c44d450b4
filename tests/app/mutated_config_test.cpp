// The configuration file and the remote configuration, damaged: each is refused with its cause or read as sane
// values, and the player's stored state is left as it was.
#include <cmath>

#include "core/fb_remote_config_helper.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/prefs_database.h"
#include "engine/io/web.h"
#include "music/song_data.h"
#include "platform/config.h"
#include "platform/file_store.h"
#include "platform/remote_config.h"
#include "state/gem_helper.h"
#include "state/theme_helper.h"
#include "support/http_peer.h"
#include "support/mutator.h"
#include "support/stage.h"

namespace {

// Every key that the game reads, with the kind of value that it expects.
const json::Value WHOLE_CONFIGURATION = *json::parse(R"({
    "editor": false, "autoplayFirstLap": false, "skipSonglistFromNetwork": true,
    "ads": {"fill": true, "bannerUnit": "b", "interstitialUnit": "i", "rewardedUnit": "r"},
    "backend": {"url": "https://backend.example/parse", "testUrl": "http://127.0.0.1:1337/parse", "appId": "app",
                "restApiKey": "key", "usernamePrefix": "u", "passwordPrefix": "p", "inTesting": false},
    "fileStore": {"url": "https://files.example/songs"}, "remoteConfig": {"url": "https://values.example/"},
    "hostedServices": {"enabled": true}, "network": {"connected": true}, "push": {"allowed": true, "appId": "a"},
    "screen": {"cutOut": false}, "links": {"tutorialVideo": "https://video.example/"},
    "pictures": {"facebookUrl": "https://f.example/", "flagsUrl": "https://flags.example/",
                 "googleUrl": "https://g.example/", "googleApiKey": "k"},
    "signIn": {"googleWebClientId": "g", "instagramLoginKey": "i", "mailDomain": "mail.example", "profile": "",
               "quomiAppKey": "00000000-0000-0000-0000-000000000000"},
    "store": {"appUrl": "https://store.example/app", "developerUrl": "https://store.example/dev"},
    "support": {"chatUrl": "https://chat.example/", "email": "help@example.com"}
})");

// The dotted key of every value in the object.
void collectKeys(const json::Value& object, const std::string& prefix, std::vector<std::string>& keys) {
    // Goes down into objects with the name and a dot added to the prefix, so "fill" within "ads"
    // becomes "ads.fill". An empty object adds no key.
    for (const auto& [name, value] : object.members()) {
        if (value.isObject()) {
            collectKeys(value, prefix + name + ".", keys);
        } else {
            keys.push_back(prefix + name);
        }
    }
}

// What the player had, to be found as it was afterwards.
struct MutatedConfig : Stage {
    MutatedConfig() {
        prefs::open();
        GemHelper::update(40);
        ThemeHelper::setOwnedAndSetCurrent("Theme2");
        prefs::commit();
        // Read through a database of its own rather than through the prefs getters, so the
        // comparison is with what is in the file. The commit before it is what puts the changes
        // there.
        saved = prefs::Database(files::dataFolder() / "prefs.db").readAll();
    }

    void expectNothingOfThePlayersTouched(int seed) const {
        // Brings changes that are still pending into the file, or a wrong write could go unnoticed
        // until a later seed.
        prefs::commit();
        prefs::Values now = prefs::Database(files::dataFolder() / "prefs.db").readAll();
        now.erase("remote_config");  // the one value that the service may replace
        // Whole stores are compared, so a key that was added or lost fails just as a changed value
        // does.
        EXPECT_EQ(now, saved) << "seed " << seed;
    }

    prefs::Values saved;
};

// Each seed writes one damaged file, which has two ways to pass: loading throws a runtime_error
// that names the file, or it succeeds and every key can be read as any type. An exception of
// another type is not caught here and fails the test.
TEST_F(MutatedConfig, ConfigurationFilesAreRefusedWithTheirCauseOrReadAsTheyStand) {
    std::vector<std::string> keys;
    collectKeys(WHOLE_CONFIGURATION, "", keys);
    const files::Path file = data / "config.json";
    int refused = 0;
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        // Built anew for each seed, so the damage does not depend on how many draws the seeds
        // before it made.
        Mutator mutate(seed);
        const std::string whole = WHOLE_CONFIGURATION.dump();
        files::write(file, mutate.chance(0.5) ? mutate.json(whole) : mutate.bytes(whole));
        try {
            config::load(file);
        } catch (const std::runtime_error& error) {
            ++refused;
            // The path and a colon have to be in the message, so that the cause is tied to the
            // file it was found in.
            EXPECT_NE(std::string_view(error.what()).find(file.string() + ": "), std::string_view::npos)
                << "seed " << seed << ": " << error.what();
            continue;
        }
        for (const std::string& key : keys) {
            // The results of these three are dropped. Each key is asked for as text, as a truth
            // value and as a number, whatever the damage left there, and the calls only have to
            // return without throwing.
            config::getString(key);
            config::getBool(key);
            config::getInt(key);
            // An address is either refused as empty or carries the path that was asked for at its
            // end.
            EXPECT_TRUE(config::getAddress(key, "/a").empty() || config::getAddress(key, "/a").ends_with("/a"));
        }
        fileStore::downloadUrl("song.mp3");
        // The backend's address has to follow the configuration just loaded, even where the damage
        // changed or removed it.
        EXPECT_EQ(FBRemoteConfigHelper::PARSE_CLOUD_URL(), config::getString("backend.url")) << "seed " << seed;
        expectNothingOfThePlayersTouched(seed);
    }
    // Both outcomes have to occur, or one of the two ways through the loop was not tested at all:
    // of 100 seeds, 1 to 99 may be refused.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Mutator::count());
}

// The values are served damaged, fetched and activated as in the game, then read through their
// getters. Nothing is reset between seeds, so each one starts with what the last one left active,
// and the ranges have to hold from there too.
TEST_F(MutatedConfig, ServedValuesAreReadWithinTheirRanges) {
    HttpPeer peer;
    config::set("remoteConfig.url", peer.url("/values"));
    // The check on the address below accepts this one as it stands. Any other has to pass as a web
    // address with https.
    config::set("backend.url", "https://built.in/parse");
    FBRemoteConfigHelper::installDefaultConfigs();
    const std::string served = json::Value(json::Object{{"interval_show_ad_seconds", 45},
                                                        {"parse_cloud_url", "https://moved.on/parse"},
                                                        {"first_theme", "Theme3"},
                                                        {"first_playing_mode", "zigzag"},
                                                        {"rolling_speed_floating", 2},
                                                        {"songlist_sorting_order_rule", 2},
                                                        {"banner_ad_priority", 3}})
                                   .dump();
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        Mutator mutate(seed);
        peer.serve("/values", {mutate.chance(0.8) ? mutate.json(served) : mutate.bytes(served)});
        remoteConfig::fetch([](remoteConfig::FetchStatus status) {
            // A fetch that fails activates nothing, and the checks below have to hold all the
            // same.
            if (status == remoteConfig::FetchStatus::Success) remoteConfig::activate();
        });
        // The status arrives in the callback, so the request has to be finished before any value
        // is read.
        finishWebRequests();

        const auto context = [seed] { return "seed " + std::to_string(seed); };
        const int interval = FBRemoteConfigHelper::getIntervalShowAdSeconds();
        // Both ends belong to the range: 15 and 3600 pass, 14 and 3601 do not.
        EXPECT_TRUE(interval >= 15 && interval <= 3600) << context() << ": " << interval;
        const float speed = FBRemoteConfigHelper::getRollingSpeedFloating();
        // NaN fails here as well, since every comparison with it is false.
        EXPECT_TRUE(speed >= 1.59f && speed <= 6.41f) << context() << ": " << speed;
        const int rule = FBRemoteConfigHelper::getSongListSortingOrderRule();
        EXPECT_TRUE(rule >= 0 && rule <= 2) << context() << ": " << rule;
        const int priority = FBRemoteConfigHelper::getBannerAdPriority();
        EXPECT_TRUE(priority >= -1 && priority <= 100) << context() << ": " << priority;
        const std::string url = FBRemoteConfigHelper::getParseCloudUrl();
        EXPECT_TRUE(url == "https://built.in/parse" || (web::isWebAddress(url) && url.starts_with("https://")))
            << context() << ": " << url;
        const std::string theme = FBRemoteConfigHelper::getFirstTheme();
        // The id need not be that of an existing theme: any name of 1 to 32 bytes without a slash
        // will do.
        EXPECT_TRUE(!theme.empty() && theme.size() <= 32 && theme.find('/') == theme.npos) << context();
        // Only has to return without throwing, whatever text was served.
        FBRemoteConfigHelper::getFirstPlayingMode();

        // Both rebuild their state from the values just activated. The song list must not end up
        // empty, and the Theme2 that the player chose has to win over the Theme3 that is served as
        // the first theme.
        ThemeHelper::reinitWithRemoteConfig();
        SongData::buildListSong();
        EXPECT_FALSE(SongData::listSong().empty()) << context();
        EXPECT_EQ(ThemeHelper::themeId(), "Theme2") << context();
        expectNothingOfThePlayersTouched(seed);
    }
}

}  // namespace
