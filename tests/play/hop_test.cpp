/*
 * Plays the Hop mode with the bot and without it: through the song list, in four worlds, and on
 * made-up click songs whose timing is known. The click test compares the landings that the game
 * reports with the clicks found in its recorded sound, so it sees what a player would hear. The
 * others check falls, refusals and restarts through the game's state.
 */
#include "play/rolling_run.h"

namespace {

class HopRun : public RollingRun {
public:
    static constexpr const char* THEMES[] = {"Theme1", "Theme2", "Theme3", "Theme4"};
};

TEST_F(HopRun, TheBotPlaysEveryFirstLap) {
    const auto songs = game.play("bot on; songs")["songs"];
    ASSERT_EQ(songs.size(), 30);
    for (const auto& song : songs) {
        SCOPED_TRACE(song.dump());
        game.play("run {} Hop Theme1", song["id"].get<std::string>());
        EXPECT_EQ(game.attempt("until stars 3 120")["ok"], true) << game.state();
        EXPECT_EQ(int(game.state()["notes"]) - 2, beats().size());  // it starts on one, and the star hangs over another
        EXPECT_GE(perfectShare(), 0.98);
    }
}

TEST_F(HopRun, TheBotPlaysIntoLapThreeInEveryWorldAndNoInputEndsInAFall) {
    for (const char* theme : THEMES) {
        SCOPED_TRACE(theme);
        game.play("bot on; run far_side_h Hop {}; until lap 3 240; wait 20", theme);
        EXPECT_EQ(game.state()["gameState"], "Playing");
        // The tap starts the run, and with the bot off nothing steers it afterwards.
        game.play("bot off; run paper_comet_e Hop {}; wait 1; tap 360 900; until gameState GameOver 60", theme);
        EXPECT_LT(game.state()["stars"], 3);
    }
}

TEST_F(HopRun, EveryLandingMeetsItsClickThroughTheSpeedUpPausesAndContinues) {
    constexpr int CLICKS = 90;
    game.recording = game.folder / "mix.wav";
    installClickSong(game, ClickTrack::steady(0.613, CLICKS, 0.5));
    game.play("run clicks Hop Theme1; bot on");
    // Seven pauses, at notes 8, 17 and so on to 62. Their 0.71 s is no multiple of the 0.613 s
    // between clicks, so a clock that ran on through a pause would show as an offset.
    for (int note = 8; note < 70; note += 9) {
        game.play("until note {} 20; raise PAUSE_GAME; wait 0.71; raise RESUME_GAME", note);
    }
    for (const int note : {72, 80}) {
        // The drag, with the bot off, throws the run off its course to get a game over that can be
        // continued.
        game.play("until note {} 20; bot off; drag 100 900 700 900 0.05; until gameState GameOver 2; wait 1", note);
        game.play("raise CONTINUE_PLAYING; wait 1; raise PAUSE_GAME; wait 1; raise RESUME_GAME; wait 1; bot on");
    }
    game.play("until note {} 20", CLICKS);

    const auto landings = beats();
    game.quit();
    const std::vector<double> clicks = clickTimes(game.recording);
    // The run starts on the first note, which leaves 89 landings. The indexing below relies on
    // this count.
    ASSERT_EQ(landings.size(), CLICKS - 1);
    double worst = 0;
    for (const auto& landing : landings) worst = std::max(worst, std::abs(offsetFromNearest(clicks, landing["time"])));
    EXPECT_LT(worst, 0.035);
    RecordProperty("worstSeconds", std::to_string(worst));
    const double lastGap = double(landings[CLICKS - 2]["time"]) - double(landings[CLICKS - 3]["time"]);
    // Proves that the song did speed up: the last gap must be under about 0.568 s.
    EXPECT_LT(lastGap, 0.613 / 1.08);
}

TEST_F(HopRun, ASongOfOneOnsetIsRefusedAndOneOfTwoGoesRound) {
    installClickSong(game, ClickTrack::steady(0.5, 1));
    game.play("run clicks Hop Theme1; until scene Songbook 3; wait 2");
    EXPECT_TRUE(game.shows("Something went wrong"));
    game.quit();

    installClickSong(game, ClickTrack::steady(0.5, 2));
    game.play("bot on; run clicks Hop Theme1; until lap 8 60");
}

TEST_F(HopRun, ARestartBeginsAfresh) {
    // The bot goes off before the restart, or it would start the new run before its fresh state is
    // read.
    game.play(
        "bot on; run far_side_h Hop Theme1; until note 50 60; tap ButtonPause; bot off; wait 0.3; tap ButtonRestart; "
        "wait 2");
    EXPECT_EQ(game.state()["gameState"], "PrePlay");
    EXPECT_EQ(game.state()["score"], 0);
    game.play("bot on; until note 20 20");
}

}  // namespace
