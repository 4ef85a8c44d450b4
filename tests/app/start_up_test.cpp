/*
 * Runs the game's start on a test stage and checks where it leads: a first launch to the tutorial,
 * a later one home, each after its own delay. The stored num_sessions tells the two apart, so a
 * test that wants a later launch sets it before launch(). The tests then run frames until the
 * first scene is left and read back what the start wrote to the telemetry file and to prefs. One
 * test splits its work over two processes to prove that values are really stored. RemoteStartUp
 * adds an HTTP peer that answers, or fails to answer, the request for remote values.
 */
#include <unistd.h>

#include "app/game.h"
#include "app/scene_table.h"
#include "core/fb_remote_config_helper.h"
#include "core/game_setting.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "gameplay/rolling/game_controller_general.h"
#include "platform/config.h"
#include "platform/telemetry.h"
#include "state/client_user.h"
#include "state/daily_reward_helper.h"
#include "state/game_progress.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "state/vip_helper.h"
#include "support/http_peer.h"
#include "support/stage.h"

namespace {

// The helpers are static, so changeEverythingAndDie() can call launch() without a fixture object.
struct StartUp : Stage {
    // The scenes that follow are left empty.
    static void launch() {
        startGame();
        for (const char* name : {"Songbook", "Tutorial"}) scenes::define(name, [](Node&) {});
        scenes::finishLoading();
    }

    static std::string nextScene() {
        // EXPECT is used because ASSERT needs a function that returns void. If the wait fails, the
        // first scene's name is returned, so the caller's comparison fails too.
        EXPECT_TRUE(runUntil([] { return scenes::currentName() != FIRST_SCENE; }));
        return scenes::currentName();
    }

    static bool reported(std::string_view text) {
        // A missing file reads as empty, so nothing counts as reported. The match is on any
        // substring of the whole log.
        return files::read(telemetry::file()).value_or("").find(text) != std::string::npos;
    }

    static std::string themeOrder() {
        std::string order;
        // Keeps the last character of each id, so ThemeRandom gives "m" and Theme2 gives "2".
        for (const ThemeInfo& theme : ThemeHelper::listTheme()) order += theme.id.back();
        return order;
    }
};

TEST_F(StartUp, TheFirstLaunchPlaysTheFirstSongAsATutorial) {
    launch();
    EXPECT_EQ(nextScene(), "Tutorial");
    // About twice the 1.5 seconds that a later launch spends in the first scene.
    EXPECT_NEAR(frame::time(), 3, 0.2);
    EXPECT_EQ(ChosenRun::next().song, SongData::listSong().front());
    EXPECT_EQ(ChosenRun::next().mode(), GameMode::Normal);
    EXPECT_EQ(ChosenRun::next().kind, RunKind::Tutorial);
    EXPECT_EQ(prefs::getInt("num_sessions"), 1);
    // A first launch reports first_session in place of num_sessions; LaterLaunchesGoHome checks
    // that the latter appears from then on.
    EXPECT_TRUE(reported("first_session"));
    EXPECT_FALSE(reported("num_sessions"));
    EXPECT_EQ(MagicBoxHelper::magicBoxes(), 1);
    EXPECT_EQ(GameSetting::musicLatency(), 0);  // what the output reports
}

TEST_F(StartUp, LaterLaunchesGoHome) {
    prefs::setInt("num_sessions", 1);
    launch();
    EXPECT_EQ(nextScene(), "Songbook");
    EXPECT_NEAR(frame::time(), 1.5, 0.1);
    EXPECT_TRUE(reported("num_sessions"));
}

TEST_F(StartUp, TheAppEventsHearOfEachReturnFromTheBackground) {
    const auto activations = [] {
        const std::string log = files::read(telemetry::file()).value_or("");
        int count = 0;
        // Each search resumes one character past the last hit, so every occurrence is counted once
        // and npos ends the loop.
        for (size_t at = log.find("activate_app"); at != std::string::npos; at = log.find("activate_app", at + 1))
            ++count;
        return count;
    };
    prefs::setInt("num_sessions", 1);
    launch();
    run(1);
    EXPECT_EQ(activations(), 1);
    // Going to the background must add no activation; only the return adds one. Counting after
    // each half tells the two apart.
    Lifecycle::notifyApplicationPause(true);
    EXPECT_EQ(activations(), 1);
    Lifecycle::notifyApplicationPause(false);
    EXPECT_EQ(activations(), 2);
}

TEST_F(StartUp, TheFirstLaunchGoesHomeWithoutASong) {
    launch();
    // The tutorial would start at about three seconds, so at two the list can still be replaced
    // and the empty one is what the choice sees.
    run(2);
    SongData::buildListSongWithCloudSongsV3(R"({"result": {"songs": []}})");
    EXPECT_EQ(nextScene(), "Songbook");
}

TEST_F(StartUp, TheFirstLaunchGoesHomeWhenItsSongCannotBeHad) {
    config::set("fileStore.url", HttpPeer::deadUrl());
    launch();
    run(2);
    SongData::buildListSongWithCloudSongsV3(R"({"result": {"songs": [{"sId": "far_e", "fAudio": "far"}]}})");
    // The built-in songs must be gone from the list; otherwise the start could fall back on one
    // that needs no download.
    ASSERT_EQ(SongData::listSong().size(), 1u);
    EXPECT_EQ(nextScene(), "Songbook");
    // Going home is not enough: the next run must not stay marked as a tutorial either.
    EXPECT_NE(ChosenRun::next().kind, RunKind::Tutorial);
}

// Body of the child process in the test below. It gives each value a setting unlike its default
// where it can, so that a value that was lost shows up as a difference.
void changeEverythingAndDie() {
    prefs::open();
    StartUp::launch();
    GemHelper::update(42);
    MagicBoxHelper::updateToATTL(2);
    MagicBoxHelper::setFreeMagicBoxClaimed();
    // Too large for 32 bits: 5,000,000,000 is 1 * 4,294,967,296 + 705,032,704, which is why
    // user_xp_highBits is expected to be 1.
    LevelHelper::setXpToLocal(5'000'000'000);
    DailyRewardHelper::setClaimedX2(4);
    VIPHelper::setVipSticker(3);
    ThemeHelper::setOwnedAndSetCurrent("Theme3");
    PlanetHelper::setOwnedAndSetCurrent(102);
    RoadHelper::setOwnedAndSetCurrent(9);
    GameProgress::setSongRecord("abc", GameMode::PlanetRush, 700, 2);
    GameModeHelper::setUnlockMode(GameMode::PlanetRush, "abc");
    for (const auto set :
         {GameSetting::setTrailFxSetting, GameSetting::setPerfectCounterSetting, GameSetting::setShowProgressBarSetting,
          GameSetting::setFillProgressFx, GameSetting::setSpaceDustFx, GameSetting::setJumpingFx,
          GameSetting::setSoundSetting, GameSetting::setAutoPreview}) {
        set(false);
    }
    GameSetting::setMusicLatency(0.3f);
    ClientUser::main().displayName = "Ada";
    ClientUser::saveMainUser();
    Stage::runFrames();
    // _exit runs no destructors and no exit handlers, so whatever is to survive must have been
    // written by now.
    _exit(0);
}

TEST_F(StartUp, EveryValueSurvivesIntoAnotherProcessUnderItsKey) {
    // The death test runs the call in a child process, so none of its changes in memory reach this
    // one. The empty pattern accepts any error output.
    ASSERT_EXIT(changeEverythingAndDie(), testing::ExitedWithCode(0), "");
    // Opened again here to pick up what the child has written.
    prefs::open();
    // The keys are a contract with prefs already on players' devices, so renaming one loses its
    // value. Mind the order of the parts: a score's key has the song before the mode,
    // abcPlanetRush, but an unlocked mode's key has the mode first, PlanetRushabc.
    const std::pair<const char*, int> stored[] = {
        {"gems", 42},
        {"magic_boxes", 3},
        {"free_mb_claim_date", 20270301},
        {"user_xp_highBits", 1},
        {"dr_last_reward_data", 42},
        {"vip_sticker_id", 3},
        {"owned_themeTheme3", 1},
        {"current_planet", 102},
        {"owned_planet102", 1},
        {"current_road", 9},
        {"owned_road9", 1},
        {"song_scoreabcPlanetRush", 700},
        {"song_starabcPlanetRush", 2},
        {"mode_unlockedPlanetRushabc", 1},
        {"trail_fx", 0},
        {"perfect_counter", 0},
        {"show_progress_bar", 0},
        {"fill_progress_fx", 0},
        {"space_dust_fx", 0},
        {"jumping_fx", 0},
        {"sound", 0},
        {"auto_preview", 0},
        {"num_sessions", 1},
    };
    // The fallback is -1 because several expected values are 0: with a fallback of 0, a missing
    // key would pass as a setting that is off.
    for (const auto& [key, value] : stored) EXPECT_EQ(prefs::getInt(key, -1), value) << key;

    // From here the values are checked through the game's own getters, which covers reading as
    // well as writing.
    launch();
    EXPECT_EQ(GemHelper::gems(), 42);
    EXPECT_EQ(MagicBoxHelper::magicBoxes(), 3);
    EXPECT_EQ(int(LevelHelper::level()), 4473);
    EXPECT_EQ(ClientUser::main().xp, 5'000'000'000);
    EXPECT_EQ(ClientUser::main().displayName, "Ada");
    EXPECT_EQ(GameModeInfo::find(GameMode::Normal)->gemRatePercentFor(ClientUser::main().isVipMember()), 3);
    EXPECT_EQ(ThemeHelper::themeId(), "Theme3");
    EXPECT_EQ(PlanetHelper::getCurrentPlanetInfo().name, "Spaceship Diamond");
    EXPECT_EQ(RoadHelper::getCurrentRoadFilePath(), "platform09");
    for (const auto isOn :
         {GameSetting::trailFx, GameSetting::perfectCounter, GameSetting::showProgressBar, GameSetting::fillProgressFx,
          GameSetting::spaceDustFx, GameSetting::jumpingFx, GameSetting::sound, GameSetting::autoPreview}) {
        EXPECT_FALSE(isOn());
    }
    EXPECT_EQ(GameSetting::musicLatency(), 0.3f);
}

struct RemoteStartUp : StartUp {
    void launchWith(const HttpPeer::Reply& reply) {
        // The peer gives this reply to any path. With num_sessions at 1 the launch goes home, as
        // expectDefaults() requires.
        peer.serve("*", reply);
        config::set("remoteConfig.url", peer.url("/values"));
        prefs::setInt("num_sessions", 1);
        launch();
    }

    void expectDefaults() {
        EXPECT_EQ(nextScene(), "Songbook");
        EXPECT_EQ(FBRemoteConfigHelper::getIntervalShowAdSeconds(), 60);
        EXPECT_EQ(ThemeHelper::themeId(), "ThemeRandom");
    }

    const std::string values = R"({"first_theme": "Theme2", "interval_show_ad_seconds": "45.7"})";
    HttpPeer peer;
};

TEST_F(RemoteStartUp, ServedValuesTakeEffect) {
    launchWith({values});
    // The served text "45.7" must come out as 45: the fraction is cut off, as rounding would give
    // 46.
    ASSERT_TRUE(runUntil([] { return FBRemoteConfigHelper::getIntervalShowAdSeconds() == 45; }, 20));
    // The served first_theme moves to the front of the numbered themes, right behind ThemeRandom.
    EXPECT_EQ(themeOrder(), "m2431");
    EXPECT_EQ(ThemeHelper::themeId(), "Theme2");
    // The served theme is current without being stored, so it stays a default and does not pass
    // for the player's choice.
    EXPECT_FALSE(prefs::hasKey("current_theme"));

    // Once the player has chosen a theme, applying the remote values again must not override it.
    ThemeHelper::changeTheme("Theme1");
    ThemeHelper::reinitWithRemoteConfig();
    EXPECT_EQ(ThemeHelper::themeId(), "Theme1");
}

TEST_F(RemoteStartUp, RubbishChangesNothing) {
    // The request itself succeeds here, but its body is a web page and not JSON.
    launchWith({"<html>Welcome to our network</html>"});
    ASSERT_TRUE(runUntil([&] { return logged("No remote configuration"); }, 20));
    expectDefaults();
}

TEST_F(RemoteStartUp, AServerThatIsDownChangesNothing) {
    launchWith({values});
    config::set("remoteConfig.url", HttpPeer::deadUrl());  // before the fetch begins
    ASSERT_TRUE(runUntil([&] { return logged("No remote configuration"); }, 20));
    expectDefaults();
}

TEST_F(RemoteStartUp, ASilentServerHoldsNothingUp) {
    launchWith({.body = values, .fault = HttpPeer::Fault::Silent});
    expectDefaults();
    // The same time as a later launch without a remote server, so the open request has added no
    // wait.
    EXPECT_NEAR(frame::time(), 1.5, 0.1);
    EXPECT_FALSE(logged("No remote configuration"));  // the request is still open
}

}  // namespace
