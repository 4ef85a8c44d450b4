/*
 * Ends the program and starts it again on the same data folder, checking what the next start finds
 * there. Scripts passed to play drive it, and a play that follows a kill or quit launches it anew.
 * Preferences set before a launch seed the store, while those read after a kill show what had
 * reached the disk without an orderly exit.
 */
#include <gtest/gtest.h>

#include <fstream>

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
        // The total is stored as two 32-bit halves: low bits of -1 count as 4294967295 and high
        // bits of 1 add 4294967296. Sign-extending the low half would break the sum.
        EXPECT_EQ(state["xp"], 8589934591);
        game.kill();
        EXPECT_EQ(game.pref("num_sessions"), launch);
    }
}

TEST(Relaunch, SetsADamagedStoreAsideAndSaysSo) {
    DrivenGame game;
    std::filesystem::create_directories(game.dataFolder());
    std::ofstream(game.dataFolder() / "prefs.db") << "not a database at all";
    game.play("wait 0.5");
    EXPECT_TRUE(game.shows("saved data was damaged"));
    EXPECT_EQ(game.state()["gems"], 0);
    game.quit();
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() / "prefs.db.damaged"));
    game.play("wait 0.5");
    // The damaged file was moved away on the first run, so the second has nothing to report.
    EXPECT_FALSE(game.shows("saved data was damaged"));
}

// What a player changes is on the disk by the end of that frame, so a power cut loses none of it.
TEST(Relaunch, KeepsEveryChangeThroughAPowerCut) {
    DrivenGame game;
    game.setPref("num_sessions", 3);
    game.play("until scene Songbook 10; wait 3; tap ButtonTreasure; wait 0.5; tap ButtonClaim; wait 0.6");
    game.play("tap ButtonLeft; wait 0.6; key back; wait 0.6; tap ButtonGroupShop; wait 0.5; tap Theme2/ButtonSelect");
    game.play("tap ButtonGroupSetting; wait 0.5; tap SwitchSoundSetting; tap SwitchAutoPreviewSetting");
    for (const char* name : {"ButtonTrailFx", "ButtonJumpingFx", "ButtonSpaceDust", "ButtonPerfectCounter",
                             "ButtonShowProgressbar", "ButtonFillProgressFx"}) {
        game.play("tap {}", name);
    }
    game.play("change keptGems 40; change boxes 2; change xp 5000; change planet 102; change road 9");
    // The last change gets just 0.02 s before the kill, so a store that saved on a delay or on
    // quitting would fail here.
    game.play("change sticker 3; change record paper_comet_e 8 700 2; wait 0.02");
    game.kill();

    // Gems are the 5 of a first day's claim plus the 40 added; boxes are the one a new player
    // holds without any entry, plus 2.
    const std::pair<const char*, DrivenGame::Json> stored[] = {
        {"gems", 45},
        {"magic_boxes", 3},
        {"user_xp_lowBits", 5000},
        {"dr_claim_date", 20270301},
        {"dr_last_reward_data", 1},
        {"vip_sticker_id", 3},
        {"current_theme", "Theme2"},
        {"current_planet", 102},
        {"owned_planet102", 1},
        {"current_road", 9},
        {"owned_road9", 1},
        {"song_scorepaper_comet_eHop", 700},
        {"song_starpaper_comet_eHop", 2},
        {"sound", 0},
        {"auto_preview", 0},
        {"trail_fx", 0},
        {"jumping_fx", 0},
        {"space_dust_fx", 0},
        {"perfect_counter", 0},
        {"show_progress_bar", 0},
        {"fill_progress_fx", 0},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(game.pref(key), value) << key;

    const auto state = game.play("until scene Songbook 10; wait 1; state");
    EXPECT_EQ(state["gems"], 45);
    EXPECT_EQ(state["xp"], 5000);
    EXPECT_EQ(game.play("tap paper_comet_e/ButtonPlay; until scene Theme2 5; state")["scene"], "Theme2");
}

}  // namespace
