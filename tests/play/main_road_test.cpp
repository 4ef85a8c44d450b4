// What a new player does first, with nothing but a finger or a mouse.
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "support/desktop.h"

namespace {

TEST(MainRoad, FromTheFirstLaunchThroughTwoSongsToARelaunch) {
    DrivenGame game;
    // Called once a run is over. An interstitial may come up within the seven seconds, and is
    // closed before the result is awaited. The state returned is the one read last, four seconds
    // after the result popup opens.
    const auto reachResult = [&] {
        game.play("wait 7");
        if (game.state()["ad"] == "AdInterstitial") game.play("tap ButtonCloseAd");
        return game.play("until popup PopupResult 1; wait 4; state");
    };
    game.play("until scene Tutorial 10; wait 4; tap TapToStart; until stars 3 120; until scene Songbook 10; wait 1");
    EXPECT_EQ(game.state()["xp"], 0);

    game.play("tap ButtonStart; until gameState PrePlay 5; bot on; until stars 3 120; bot off");
    const auto first = reachResult();
    EXPECT_EQ(first["song"], "paper_comet_e");
    EXPECT_GT(first["xp"], 10);
    EXPECT_EQ(first["gems"], first["collectedGems"]);
    EXPECT_TRUE(game.shows("TextNewRecord"));

    game.play("tap ButtonNextSong; until song glass_tide_e 5; until gameState PrePlay 2");
    // Switching the bot off after note 8 makes the run fail, which brings up the continue offer.
    // Nothing here answers it: reachResult waits for it to give way to the result.
    game.play("bot on; until note 8 30; bot off; until popup PopupContinueGame 10");
    reachResult();
    game.play("tap ButtonGetGemBonus; wait 6; tap ButtonLeft; wait 1; tap ButtonHome; until scene Songbook 2; wait 1");
    const auto home = game.state();
    EXPECT_GT(home["xp"], first["xp"]);
    EXPECT_GE(home["gems"], 10);
    EXPECT_EQ(home["popup"], nullptr);

    game.quit();
    const auto back = game.play("until scene Songbook 10; wait 1; state");
    EXPECT_EQ(back["xp"], home["xp"]);
    EXPECT_EQ(back["gems"], home["gems"]);
    // The second run was of another song, so the score stored for the first must still be the one
    // its result showed.
    EXPECT_EQ(game.pref("song_scorepaper_comet_eNormal"), first["score"]);
    EXPECT_TRUE(game.shows("1/7"));
}

TEST(MainRoad, TheRealProgramGoesFromTheFirstLaunchIntoARunningSong) {
    DrivenGame scout;
    // A rect is x, y, width, height, so {260, 700, 200, 80} gives (360, 740). A missing node
    // throws and ends the test, rather than sending clicks to a wrong place.
    const auto middleOf = [&](const std::string& name) {
        const auto tree = scout.play("tree");
        for (const auto& node : tree["nodes"]) {
            const auto& rect = node["rect"];
            if (node["name"] == name)
                return std::pair(int(rect[0]) + int(rect[2]) / 2, int(rect[1]) + int(rect[3]) / 2);
        }
        throw std::runtime_error("not on screen: " + name);
    };
    scout.play("until scene Tutorial 10; wait 3");
    const auto skip = middleOf("ButtonPause");
    scout.play("tap ButtonPause; until scene Songbook 2; wait 1");
    const auto start = middleOf("ButtonStart");

    DrivenGame player;
    Desktop desktop;
    desktop.launch(player);
    const auto clickUntil = [&](std::pair<int, int> place, const std::function<bool()>& holds) {
        // The condition is checked before each click, so no further click follows once it holds.
        // An extra one could press whatever has come up at that place.
        return eventually([&] {
            if (holds()) return true;
            desktop.click(place.first, place.second);
            return false;
        });
    };
    ASSERT_TRUE(clickUntil(skip, [&] {
        // Until the file can be read, value_or turns it into empty text, so the clicking goes on.
        return files::read(player.dataFolder() / "analytics.jsonl").value_or("").find("tutorial_complete") !=
               std::string::npos;
    }));
    ASSERT_TRUE(clickUntil(start, [&] { return player.pref("play_count") == 2; }));
    // Only a song that has run can be fallen from, and only a fall leads to experience.
    EXPECT_TRUE(clickUntil({360, 1120}, [&] { return player.pref("user_xp_lowBits") > 10; }));
}

}  // namespace
