/*
 * Drives the home screen by taps and checks what it starts, sells, opens and remembers. A test
 * seeds the stored values, calls open() to launch up to the song list, then taps and reads the
 * state, the shown names and the stored values. A quit() followed by open() is the player's next
 * visit, on what the last one stored. Gems are the exception, as open() writes them anew. The last
 * test closes the driven game and works the real program with clicks and keys on a display.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "support/desktop.h"

namespace {

using Json = DrivenGame::Json;

class Home : public testing::Test {
protected:
    Home() {
        game.setPref("num_sessions", 1);
        game.setPref("current_theme", "Theme1");
    }

    // The default writes 0 gems, so a second visit doesn't go on with what the first one had left.
    // A test that needs gems in both visits passes them twice.
    void open(int gems = 0) {
        game.setPref("gems", gems);
        game.play("until scene Songbook 5; wait 3");  // ads are ready by then
    }

    // Asks for a fresh tree each time, and the first node of that name wins. The rect is left,
    // top, width and height: {10, 20, 101, 50} gives {60, 45}, as the halves round down. A name
    // that isn't in the tree throws, which ends the test before it taps in a wrong place.
    std::pair<int, int> middleOf(const std::string& name) {
        const Json tree = game.play("tree");
        for (const Json& node : tree["nodes"]) {
            if (node["name"] != name) continue;
            const std::array<int, 4> rect = node["rect"];
            return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2};
        }
        throw std::runtime_error(name + " is not shown");
    }

    // The place is looked up once, before the first tap. The second tap thus lands there even when
    // the first has already closed the dialog or removed the button, which is the double press
    // that the tests are after.
    void pressTwice(const std::string& name) {
        const auto [x, y] = middleOf(name);
        game.play("tap {0} {1}; tap {0} {1}", x, y);
    }

    // Waiting and reading go in one script, so the state is that of the moment the song came up. A
    // popup still open over the run fails the check.
    void expectRun(const std::string& song, const std::string& mode) {
        const Json state = game.play("until song {} 60; state", song);
        EXPECT_EQ(state["mode"], mode);
        EXPECT_EQ(state["popup"], nullptr);
    }

    DrivenGame game;
};

TEST_F(Home, StartPlaysTheSuggestedSongAndThenTheOneLastPreviewed) {
    open();
    game.play("tap ButtonStart");
    expectRun("paper_comet_e", "Normal");
    game.quit();

    open();
    game.play("tap glass_tide_e/ButtonPreview; wait 1; tap ButtonStart");
    expectRun("glass_tide_e", "ZigZag");
}

TEST_F(Home, TabsAndFavouritesAreRemembered) {
    open();
    // The second tap on glass_tide_e takes its mark away again, so that after the relaunch
    // night_ferry_e is listed and glass_tide_e is not.
    game.play("tap night_ferry_e/ButtonFavorite; tap glass_tide_e/ButtonFavorite; tap glass_tide_e/ButtonFavorite");
    game.play("tap TabHard");
    EXPECT_TRUE(game.shows("far_side_h"));
    EXPECT_FALSE(game.shows("paper_comet_e"));
    game.play("tap TabFavorite");
    game.quit();

    // No tab is tapped in this visit: the list can be right only if the chosen tab was stored
    // along with the favourites.
    open();
    EXPECT_TRUE(game.shows("night_ferry_e"));
    EXPECT_FALSE(game.shows("glass_tide_e"));
    EXPECT_FALSE(game.shows("ItemRate"));
}

TEST_F(Home, AGemSongIsPaidOnceAndOnlyWithEnoughGems) {
    // One gem short of the price, which the purchase below shows to be 45 - 25 = 20.
    open(19);
    game.play("tap TabNormal; tap glass_tide_n/ButtonPurchaseGems; wait 0.5; tap ButtonRight; wait 1");
    EXPECT_TRUE(game.shows("Not enough gems"));
    EXPECT_TRUE(game.shows("ShopList"));
    EXPECT_EQ(game.state()["gems"], 19);
    game.quit();

    open(45);
    game.play("tap glass_tide_n/ButtonPurchaseGems; wait 0.5");
    pressTwice("ButtonRight");
    game.play("until song glass_tide_n 60");
    // A second charge for the second press would have left 5.
    EXPECT_EQ(game.state()["gems"], 25);
    EXPECT_EQ(game.pref("song_unlockedglass_tide_n"), 1);
}

TEST_F(Home, ALevelSongIsTriedForAnAdAndBoughtOnceForGems) {
    open(70);
    game.play("tap TabNormal; tap paper_comet_n/ButtonPreview; wait 1; tap ButtonStart; wait 0.5");
    EXPECT_TRUE(game.shows("Reach level 3"));
    game.play("tap paper_comet_n/ButtonUnlock; wait 0.5; tap ButtonTry");
    expectRun("paper_comet_n", "Normal");
    // The ad buys a single try, so nothing may be stored that keeps the song open.
    EXPECT_EQ(game.pref("song_unlockedpaper_comet_n"), nullptr);
    game.quit();

    open(70);
    game.play("tap night_ferry_n/ButtonUnlock; wait 0.5");
    pressTwice("TextPrice");
    expectRun("night_ferry_n", "Normal");
    // 70 - 30 = 40; paying for both presses would have left 10.
    EXPECT_EQ(game.state()["gems"], 40);
    EXPECT_EQ(game.pref("song_unlockednight_ferry_n"), 1);
}

TEST_F(Home, AnAdOpensASongOrAModeOnlyWhenWatchedToItsEnd) {
    game.setPref("song_starsolar_flare_ePlanetRush", 1);  // the first mode of its order
    open();
    // Closed after about a second, the ad must leave the song locked, even with time given for a
    // late reward.
    game.play("tap solar_flare_e/ButtonWatchAd; wait 1; tap ButtonCloseAd; wait 3");
    EXPECT_EQ(game.pref("song_unlockedsolar_flare_e"), nullptr);
    game.play("tap solar_flare_e/ButtonWatchAd");
    expectRun("solar_flare_e", "Normal");
    EXPECT_EQ(game.pref("song_unlockedsolar_flare_e"), 1);
    game.quit();

    open();
    game.play("hold paper_comet_e/TextTitle 0.6; wait 1; key back; wait 1");
    game.play("tap paper_comet_e/ButtonExpand; wait 1; tap ZigZag/ButtonAd");
    expectRun("paper_comet_e", "ZigZag");
    EXPECT_EQ(game.pref("mode_unlockedZigZagpaper_comet_e"), 1);
    game.quit();

    open();  // Start asks first, then shows the ad
    game.play("tap TabNormal; tap neon_orchard_n/ButtonPreview; wait 1; tap ButtonStart; wait 0.5; tap ButtonLeft");
    EXPECT_EQ(game.state()["ad"], nullptr);
    // The ad is null before it opens as well, so its start has to be awaited first. Waiting for
    // null alone would be over at once.
    game.play("wait 0.5; tap ButtonStart; wait 0.5; tap ButtonRight; until ad AdRewarded 1; until ad null 7");
    expectRun("neon_orchard_n", "Normal");
    EXPECT_EQ(game.pref("song_unlockedneon_orchard_n"), 1);
}

TEST_F(Home, TheRatingQuestionIsAskedAgainUntilItIsAnswered) {
    open();
    game.play("tap ButtonSuggestRate; wait 0.5; tap ButtonNotNow; wait 0.5");
    // Putting the question off stores nothing, so the same button can ask again. Sending an answer
    // is what sets the mark.
    EXPECT_EQ(game.pref("review_never_ask"), nullptr);
    game.play("tap ButtonSuggestRate; wait 0.5; tap ButtonStar2; tap ButtonSendFeedback; wait 0.5");
    EXPECT_EQ(game.pref("review_never_ask"), 1);
    game.quit();

    open();
    // The button may be gone by now, and attempt() lets the tap fail without ending the test. What
    // counts is that no question appears.
    game.attempt("tap ButtonSuggestRate");
    game.play("wait 0.5");
    EXPECT_FALSE(game.shows("ButtonNotNow"));
}

TEST_F(Home, FreeGemsComeOnceAVisit) {
    game.config["editor"] = true;
    open();
    pressTwice("ButtonGemFree");
    game.play("wait 1");
    EXPECT_EQ(game.state()["gems"], 10);
    EXPECT_FALSE(game.shows("ButtonGemFree"));
}

TEST_F(Home, ADoublePressOnAnAdButtonShowsOneAdAndGrantsOnce) {
    // Reads the log from its start at each call and counts the requests for a rewarded ad; the
    // comparison adds 1 or 0 for each line.
    const auto adsAsked = [&] {
        std::ifstream lines(game.dataFolder() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            const Json entry = Json::parse(line);
            count += entry["service"] == "analytics" && entry["name"] == "request_watch_rewarded_ad";
        }
        return count;
    };
    game.setPref("user_xp_lowBits", 600);
    // From zero, a reward granted for both presses would show as 2.
    game.setPref("magic_boxes", 0);
    open();
    pressTwice("ButtonMagicBoxFree");
    game.play("until ad AdRewarded 1; until ad null 7; wait 0.5; tap ButtonLeft; wait 1");
    EXPECT_EQ(game.pref("magic_boxes"), 1);

    game.play("wheel 360 900 -30; wait 1");
    pressTwice("ButtonWatchAd");  // the only song of the tab that an ad opens
    const Json state = game.play("until ad AdRewarded 1; until ad null 7; until song solar_flare_e 60; state");
    EXPECT_EQ(state["popup"], nullptr);
    // One request for the magic box and one for the song. A press that got through twice would
    // make it three.
    EXPECT_EQ(adsAsked(), 2);
}

TEST_F(Home, TheChallengeWantsLevelTwoAndSaysWhenItCannotBeReached) {
    open();
    game.play("tap ButtonEnteDisabled; wait 0.5");
    EXPECT_TRUE(game.shows("Reach level 2"));
    EXPECT_FALSE(game.shows("ButtonMagicBox"));
    game.quit();

    // Enough for level 2: the same screen now shows the button that it withheld above.
    game.setPref("user_xp_lowBits", 500);
    open();
    EXPECT_TRUE(game.shows("ButtonMagicBox"));
    game.play("tap ButtonEnterChallenge; until popup CommonDialog 5");
    EXPECT_EQ(game.state()["busy"], false);
}

TEST_F(Home, TheFooterMovesAboveABanner) {
    open();
    // The button's middle moves from 1230 to 1130, so the banner lifts the footer by 100.
    EXPECT_EQ(middleOf("ButtonGroupShop").second, 1280 - 50);
    game.play("ad banner; wait 2");
    EXPECT_EQ(middleOf("ButtonGroupShop").second, 1280 - 150);
}

TEST_F(Home, TheRealProgramAsksOnEscapeAndQuitsOnYes) {
    open();
    // Both places are noted while the driven game can still be asked for its tree. The real
    // program, launched below on the same data, is then clicked at these coordinates.
    const auto favorites = middleOf("TabFavorite");
    game.play("key back; wait 0.5; tap ButtonLeft; wait 1; key back; wait 0.5");
    const auto yes = middleOf("ButtonRight");
    game.quit();

    Desktop desktop;
    Process& program = desktop.launch(game);
    // The stored tab shows that the home screen is up, and its empty list leaves nothing else to hit.
    ASSERT_TRUE(eventually([&] {
        // Clicked again on each try, since clicks made before the home screen is up do nothing for
        // the tab.
        desktop.click(favorites.first, favorites.second);
        return game.pref("last_difficulty_category") == 99;
    }));
    desktop.pressKey("Escape");
    desktop.click(yes.first, yes.second);
    ASSERT_TRUE(eventually([&] {
        // Zeroed, because with WNOHANG a program that still runs leaves si_pid at 0. WNOWAIT
        // leaves the ended process unreaped, so that finish() below can still collect its exit
        // status.
        siginfo_t ending{};
        waitid(P_PID, id_t(program.id()), &ending, WEXITED | WNOHANG | WNOWAIT);
        // The dialog may not have been ready for the click before, so Yes is pressed again until
        // the program ends. The button stays down for 0.1 s, to span more than an instant.
        if (ending.si_pid == 0) desktop.xdotool({"mousedown", "1", "sleep", "0.1", "mouseup", "1"});
        return ending.si_pid != 0;
    }));
    EXPECT_EQ(program.finish(), 0);
}

}  // namespace
