#include <gtest/gtest.h>

#include "support/driven_game.h"

namespace {

TEST(Relaunch, CountsEachLaunchAndFindsThePlayerAgain) {
    DrivenGame game;
    game.setPref("gems", 1240);
    game.setPref("user_xp_lowBits", -1);
    game.setPref("user_xp_highBits", 1);
    for (int launch = 1; launch <= 2; ++launch) {
        const auto state = game.play("wait 0.5; state");
        EXPECT_EQ(state["scene"], "Loading");
        EXPECT_EQ(state["gems"], 1240);
        EXPECT_EQ(state["xp"], 8589934591);
        game.kill();
        EXPECT_EQ(game.pref("num_sessions"), launch);
    }
}

}  // namespace
