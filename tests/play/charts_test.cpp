/*
 * Has the bot play charts in the rolling modes and checks that it gets far enough with a perfect
 * share of at least 0.98. One suite varies the mode over the whole song list, another varies the
 * world over one song, and a last test goes on past lap three of a hard chart. The run's state and
 * its beats are read from the game as it stands, so the checks of a run come before the next
 * `run`.
 */
#include "music/song_data.h"
#include "play/rolling_run.h"

namespace {

class Charts : public RollingRun, public testing::WithParamInterface<std::string> {};

TEST_P(Charts, TheBotPlaysEveryFirstLapNearlyPerfectly) {
    const auto songs = game.play("bot on; songs")["songs"];
    ASSERT_EQ(songs.size(), 30);
    for (const auto& song : songs) {
        SCOPED_TRACE(song.dump());
        game.play("run {} {} Theme1", song["id"].get<std::string>(), GetParam());
        // A song that doesn't get there gives ok false, not a halt, so the loop still tries the
        // songs after it.
        EXPECT_EQ(game.attempt("until stars 3 120")["ok"], true) << game.state();
        EXPECT_EQ(game.state()["notes"], beats().size());
        EXPECT_GE(perfectShare(), 0.98);
    }
}

// The mode becomes the test's name, so each must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, Charts,
                         testing::Values("Normal", "LeftOrRight", "InvisibleSpace", "Heroic", "ZigZag", "PlanetRush"),
                         [](const auto& mode) { return mode.param; });

class Worlds : public RollingRun, public testing::WithParamInterface<std::string> {};

TEST_P(Worlds, TheBotFinishesALapInEveryRollingMode) {
    for (const char* mode : {"Normal", "LeftOrRight", "InvisibleSpace", "Heroic", "AlienFight", "Tunnel", "ZigZag"}) {
        SCOPED_TRACE(mode);
        game.play("bot on; run night_ferry_n {} {}", mode, GetParam());
        EXPECT_EQ(game.state()["scene"], GetParam());
        EXPECT_EQ(game.attempt("until lap 2 120")["ok"], true) << game.state();
        EXPECT_EQ(game.state()["stars"], 3);
        EXPECT_GE(perfectShare(), 0.98);
    }
}

INSTANTIATE_TEST_SUITE_P(, Worlds, testing::Values("Theme1", "Theme2", "Theme3", "Theme4", "Theme5"),
                         [](const auto& theme) { return theme.param; });

TEST_F(RollingRun, TheBotReachesLapThreeOfAHardChartAtAHighLevel) {
    game.setPref("user_xp_lowBits", 5'000'000);
    const auto songs = game.play("bot on; songs")["songs"];
    const auto hard = std::find_if(songs.begin(), songs.end(), [](const auto& song) {
        return song["difficulty"] == int(SongDifficulty::Hard) && song["lapLimit"] == 0;
    });
    // Stops here when the list holds no such song, as the iterator is dereferenced below.
    ASSERT_NE(hard, songs.end());
    for (const char* mode : {"Normal", "ZigZag", "PlanetRush"}) {
        game.play("run {} {} Theme2; until lap 3 240; wait 30", (*hard)["id"].get<std::string>(), mode);
        EXPECT_EQ(game.state()["gameState"], "Playing") << mode;
        EXPECT_GE(perfectShare(), 0.98) << mode;
    }
}

}  // namespace
