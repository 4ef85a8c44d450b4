#include "play/at_home.h"
#include "support/click_track.h"

namespace {

class AfterTheRun : public AtHome {
public:
    AfterTheRun() {
        game.setPref("launch_tutorialNormal", 2);
        game.setPref("current_theme", "Theme1");
    }

    /// Falls there, and waits until the offer to continue takes presses.
    void fallAt(int note) {
        game.play("bot on; until note {} 30; bot off; until popup PopupContinueGame 10; wait 0.3", note);
    }

    /// Falls early in the song, and lets the offer to continue run out.
    void reachResult(const std::string& song = "paper_comet_e") {
        game.play("run {} Normal Theme1", song);
        fallAt(3);
        game.play("wait 3.7");
        if (game.state()["ad"] == "AdInterstitial") game.play("wait 1; tap ButtonCloseAd");
        game.play("until popup PopupResult 1; wait 0.4");
    }

    void watchAd() { game.play("until ad AdRewarded 1; until ad null 6; wait 0.5"); }
    int xp() { return game.state()["xp"]; }
};

// Saves that keep failing while the run plays are told on the home screen, not lost behind the result.
TEST_F(AfterTheRun, SavesThatFailDuringARunAreToldOnTheHomeScreen) {
    game.play("until scene Songbook 10; wait 1; run paper_comet_e Normal Theme1; bot on; until gameState Playing 30");
    game.breakSaves();
    game.play("change gems 30; wait 4");
    EXPECT_FALSE(game.shows("Your progress is not being saved"));
    game.play("bot off; until popup PopupContinueGame 30; wait 3.7");
    if (game.state()["ad"] == "AdInterstitial") {
        game.play("wait 1; tap ButtonCloseAd");
    }
    game.play("until popup PopupResult 1; wait 0.6; tap ButtonHome; until scene Songbook 5; wait 1");
    EXPECT_EQ(game.state()["popup"], "CommonDialog");
    EXPECT_TRUE(game.shows("Your progress is not being saved"));
}

TEST_F(AfterTheRun, AFreeAnAdAndAGemContinueEachResumeInTimeWithTheMusic) {
    constexpr int CLICKS = 70;
    game.recording = game.folder / "mix.wav";
    installClickSong(game, ClickTrack::steady(0.613, CLICKS), 1);
    game.play("run clicks Normal Theme1");
    fallAt(20);
    tapTwice("ButtonContinueAd");
    watchAd();
    auto jumps = game.play("bot on; until stars 3 50; beats")["beats"];
    const int earned = gems();  // booked as the song ended

    // From level 3 on five are free, and they use up those for an ad too.
    game.play("change xp 1300; change gems 20; run clicks Normal Theme1");
    for (int fall = 1; fall <= 7; ++fall) {
        fallAt(fall * 8);
        EXPECT_FALSE(game.shows("ButtonContinueAd"));
        game.play("wait 0.4");
        tapTwice(fall <= 5 ? "ButtonContinueFree" : "ButtonContinueGem");
    }
    EXPECT_EQ(gems(), earned + 20 - 5 - 10);
    const auto more = game.play("bot on; until stars 3 30; beats")["beats"];
    jumps.insert(jumps.end(), more.begin(), more.end());
    ASSERT_EQ(jumps.size(), 2 * CLICKS);

    game.quit();
    const std::vector<double> clicks = clickTimes(game.recording);
    double worst = 0;
    for (const auto& jump : jumps) worst = std::max(worst, std::abs(offsetFromNearest(clicks, jump["time"])));
    EXPECT_LT(worst, 0.025);
    RecordProperty("worstSeconds", std::to_string(worst));
}

TEST_F(AfterTheRun, TheCountdownWaitsForAnAdAndForTheGemPopupWhoseGemsPayForTheContinue) {
    game.play("run paper_comet_e Normal Theme1");
    fallAt(3);
    game.play("tap ButtonContinueGem; wait 10; key back; wait 0.6");
    EXPECT_EQ(find("TextCountdown")["text"], "3");
    game.play("wait 1.3; tap ButtonContinueAd; wait 3; tap ButtonCloseAd; wait 0.2");
    EXPECT_EQ(find("TextCountdown")["text"], "2");
    EXPECT_EQ(game.state()["gameState"], "GameOver");

    game.play("tap ButtonContinueGem; wait 1");
    tapTwice("ButtonWatchAd");
    watchAd();
    EXPECT_EQ(gems(), 5);
    game.play("tap ButtonLeft; wait 1; tap ButtonClose; wait 5");
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(game.state()["gameState"], "PrePlay");
    EXPECT_EQ(game.state()["popup"], nullptr);
}

TEST_F(AfterTheRun, FreeGemsComeFiveTimesADayAndOnlyForAWholeAd) {
    launch();
    game.play("tap ButtonGroupShop; wait 1; tap GemFree/ButtonWatchAd; wait 1; tap ButtonCloseAd; wait 2");
    for (int ad = 0; ad < 5; ++ad) {
        game.play("tap GemFree/ButtonWatchAd");
        watchAd();
        game.play("tap ButtonLeft; wait 2");
    }
    EXPECT_EQ(gems(), 25);
    EXPECT_EQ(find("ButtonWatchAd", "GemFree")["pressable"], false);
}

TEST_F(AfterTheRun, EachRewardOfTheResultComesOnceAndAnEarlyAdLosesNoLevelUp) {
    game.play("change xp 495; wait 61");
    reachResult();
    const int earned = xp() - 495;
    ASSERT_GE(earned, 10);

    tapTwice("ButtonDoubleRewards");
    watchAd();
    EXPECT_EQ(xp(), 495 + 2 * earned);
    game.play("key back; wait 4");
    EXPECT_EQ(find("number")["text"], "2");
    EXPECT_TRUE(game.shows("dune_runner_e"));
    game.play("key back; wait 2");
    EXPECT_FALSE(game.shows("PanelLevelUp"));
    EXPECT_EQ(find("ButtonDoubleRewards")["pressable"], false);

    const int before = gems();
    tapTwice("ButtonGetGemBonus");
    watchAd();
    game.play("tap ButtonLeft; wait 2; tap ButtonShare; wait 0.2");
    EXPECT_EQ(gems(), before + 10);
    EXPECT_EQ(find("TextGem")["text"], std::to_string(gems()));
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "share_screenshot.png"));
}

// What a run earns is saved in the frame in which it ends, for a player who never sees the flight to the end, the
// interstitial or the result screen: the same figures that the result screen shows to a player who waits for it.
TEST(ARun, IsBookedAsItEndsWhateverBecomesOfTheGameAfter) {
    const auto playToTheEnd = [](DrivenGame& game) {
        for (const auto& [key, value] :
             std::initializer_list<std::pair<std::string, int>>{{"num_sessions", 3},
                                                                {"launch_tutorialNormal", 2},
                                                                {"remember_choice_congrat_first_lap", 2},
                                                                {"gems", 40}}) {
            game.setPref(key, value);  // the third star ends the run
        }
        game.play("until scene Songbook 10; wait 61; run far_side_n Normal Theme1; bot on");
        return game.play("until gameState GameOver 120; bot off; state");
    };
    const auto booked = [](const DrivenGame& game) {
        return std::tuple{game.pref("song_scorefar_side_nNormal"), game.pref("song_starfar_side_nNormal"),
                          game.pref("user_xp_lowBits"), game.pref("gems")};
    };

    DrivenGame waited;
    const auto end = playToTheEnd(waited);
    ASSERT_EQ(end["stars"], 3);
    ASSERT_GT(end["collectedGems"], 0);
    const int xp = waited.play("wait 1; state")["xp"];
    EXPECT_GT(xp, 10);
    waited.play("until ad AdInterstitial 8; wait 1; tap ButtonCloseAd; until popup PopupResult 1; wait 4");
    const auto result = waited.state();
    EXPECT_EQ(result["xp"], xp);  // the result screen books nothing more
    EXPECT_TRUE(waited.shows("+" + std::to_string(xp)));
    const auto figures = std::tuple{end["score"], end["stars"], result["xp"], result["gems"]};
    EXPECT_EQ(booked(waited), figures);

    for (const char* moment : {"wait 1", "until ad AdInterstitial 8; wait 0.5"}) {
        DrivenGame closed;
        EXPECT_EQ(playToTheEnd(closed)["score"], end["score"]) << "the same run";
        closed.play(moment);
        closed.kill();
        EXPECT_EQ(booked(closed), figures) << moment;
    }
}

TEST_F(AfterTheRun, EveryWayOnStartsTheRightSongInTheRightMode) {
    const auto expectRun = [&](const std::string& song, const std::string& mode) {
        game.play("until gameState PrePlay 10; wait 1.5");
        const auto state = game.state();
        EXPECT_EQ(state["song"], song);
        EXPECT_EQ(state["mode"], mode);
        EXPECT_EQ(state["popup"], nullptr);
    };
    game.play("change record glass_tide_e 0 100 1; change gems 30");
    const auto songs = game.play("songs")["songs"];

    reachResult();
    game.play("tap ButtonNextSong");
    expectRun("glass_tide_e", "ZigZag");
    reachResult(songs.back()["id"]);
    game.play("tap ButtonNextSong");
    expectRun("paper_comet_e", "Normal");

    reachResult();
    game.play("tap night_ferry_e/ButtonPlay");
    expectRun("night_ferry_e", "Hop");
    reachResult();
    game.play("tap far_side_e/ButtonExpand; wait 1; key back; wait 1; tap far_side_e/ButtonExpand; wait 1");
    game.play("tap PanelExpand/ButtonPlay");
    expectRun("far_side_e", "Normal");
    reachResult();
    const int before = gems();
    game.play("tap dune_runner_e/ButtonUnlock; wait 1");
    game.play("tap PopupUnlockSong/ButtonUnlock");
    expectRun("dune_runner_e", "Normal");
    EXPECT_EQ(gems(), before - 30);

    game.play("change xp {}", 499 - xp());
    reachResult();
    game.play("wait 4; tap PanelLevelUp/solar_flare_e/ButtonWatchAd");
    watchAd();
    expectRun("solar_flare_e", "Normal");

    game.play("run paper_comet_e Normal Theme1; bot on; until stars 2 60; bot off; until popup PopupContinueGame 10");
    game.play("wait 3.7");
    if (game.state()["ad"] == "AdInterstitial") game.play("wait 1; tap ButtonCloseAd");
    game.play("until popup PopupResult 1; wait 0.4; tap ButtonPlayUnlockedMode");
    expectRun("paper_comet_n", "Normal");
}

TEST_F(AfterTheRun, RetryAfterPreviewingAnotherSongPlaysTheRunsOwnMusic) {
    reachResult();
    game.play("tap glass_tide_e/ButtonPreview; until loadedSong glass_tide_e 1; wait 2");
    game.play("tap ButtonRestart; until gameState PrePlay 5; bot on; until note 10 30");
    EXPECT_EQ(game.state()["loadedSong"], "paper_comet_e");
}

TEST_F(AfterTheRun, ThePausePopupResumesRestartsAndExitsInBothKindsOfRun) {
    for (const char* mode : {"Normal", "Hop"}) {
        SCOPED_TRACE(mode);
        const auto pause = [&] { game.play("bot off; tap ButtonPause; until popup PopupPauseGame 1; wait 0.5"); };
        game.play("run far_side_e {} Theme1; bot on; until note 4 20; wait 0.1", mode);
        pause();
        game.play("key back; wait 5; tap ButtonResume; until gameState Playing 1; bot on; until note 9 10; wait 0.1");
        pause();
        game.play("tap ButtonRestart; until score 0 2; wait 1; bot on; until note 4 20; wait 0.1");
        pause();
        game.play("tap ButtonExit; until scene Songbook 2; wait 5");
        EXPECT_EQ(game.state()["popup"], nullptr);
        EXPECT_EQ(xp(), 0);
    }
}

}  // namespace
