// The back key does what the run's pause button does, wherever that button is shown.
#include <gtest/gtest.h>

#include "support/driven_game.h"

namespace {

class BackKey : public testing::TestWithParam<const char*> {
public:
    BackKey() {
        game.setPref("num_sessions", 3);
        for (const std::string mode : {"Normal", "InvisibleSpace", "ZigZag", "PlanetRush"}) {
            game.setPref("launch_tutorial" + mode, 2);
        }
        game.play("until scene Songbook 10; wait 1");
    }

    std::string gameState() { return game.state()["gameState"]; }

    DrivenGame game;
};

TEST_P(BackKey, PausesARunThatWaitsForItsFirstTouchOrIsPlayedAndNothingMoreOnceItIsPaused) {
    game.play("run paper_comet_e {} Theme1; wait 3", GetParam());
    ASSERT_EQ(gameState(), "PrePlay");
    game.play("key back; wait 0.5");
    EXPECT_EQ(gameState(), "Pause");
    EXPECT_EQ(game.state()["popup"], "PopupPauseGame");
    game.play("tap ButtonRestart; wait 2; bot on; wait 4");
    ASSERT_EQ(gameState(), "Playing");
    game.play("key back; wait 0.5");
    EXPECT_EQ(gameState(), "Pause");
    EXPECT_EQ(game.state()["popup"], "PopupPauseGame");

    // The popup covers the button: the key leaves the pause as it is, and a tap on its answer still resumes it.
    game.play("bot off; key back; wait 0.5; tap ButtonResume; wait 1");
    EXPECT_EQ(game.state()["popup"], nullptr);
    EXPECT_EQ(gameState(), "Playing");
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BackKey,
                         testing::Values("Normal", "LeftOrRight", "InvisibleSpace", "Heroic", "ZigZag", "PlanetRush",
                                         "Hop"));

}  // namespace
