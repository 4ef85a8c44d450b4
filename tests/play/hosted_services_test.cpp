/*
 * Checks rewarded ads, sharing and remote values through the driver's commands. The remote values
 * come from a local HTTP server, and each launch starts on what the earlier ones stored.
 */
#include <gtest/gtest.h>

#include "support/driven_game.h"
#include "support/http_peer.h"

using Json = DrivenGame::Json;

TEST(RewardedCard, PaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    DrivenGame game;
    game.setPref("num_sessions", 3);
    game.play("wait 3; ad rewarded; wait 4; tap ButtonCloseAd; wait 7");
    EXPECT_EQ(game.state()["adRewards"], Json::array({false}));

    game.play("ad rewarded; wait 4.9");
    EXPECT_EQ(game.state()["ad"], "AdRewarded");
    game.play("wait 7");
    // The list keeps the earlier result, so a reward paid twice would show as a third entry.
    EXPECT_EQ(game.state()["adRewards"], Json::array({false, true}));
    EXPECT_EQ(game.state()["ad"], nullptr);
}

TEST(Sharing, SavesThePictureInTheDataFolderAndSaysWhere) {
    DrivenGame game;
    game.play("share ../outside; share shot; wait 0.5");
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "shot.png"));
    // The name with ../ would land here, beside the data folder, if it were followed.
    EXPECT_FALSE(std::filesystem::exists(game.folder / "outside.png"));
    EXPECT_TRUE(game.shows("shot.png"));
}

TEST(RemoteValues, TakeEffectAndOutlastAServerThatFails) {
    HttpPeer server;
    server.serve("/good", {.body = R"({"interval_show_ad_seconds": 45.7, "first_theme": "Theme3"})"});
    server.serve("/html", {.body = "<html>"});
    server.serve("/list", {.body = "[1]"});
    server.serve("/error", {.body = R"({"interval_show_ad_seconds": 1})", .status = 500});
    server.serve("/silent", {.fault = HttpPeer::Fault::Silent});

    DrivenGame game;
    game.setPref("num_sessions", 3);
    const auto launchWith = [&](const std::string& url) {
        game.config["remoteConfig"]["url"] = url;
        const Json values = game.play("wait 2; remote");
        game.quit();
        return values;
    };
    const Json tuned = launchWith(server.url("/good"));
    // 45.7 is cut to 45, not rounded to 46.
    EXPECT_EQ(tuned["adInterval"], 45);
    EXPECT_EQ(tuned["firstTheme"], "Theme3");
    // Each of these must leave the values of /good in force. The body of /error is well formed, so
    // its status 500 alone has to rule it out.
    for (const char* path : {"/html", "/list", "/error", "/silent"})
        EXPECT_EQ(launchWith(server.url(path)), tuned) << path;
    EXPECT_EQ(launchWith(HttpPeer::deadUrl()), tuned);
    EXPECT_EQ(launchWith("")["adInterval"], 60);
}
