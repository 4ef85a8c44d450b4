/*
 * Checks two landscape worlds that change their pack by different rules. In the first, the time
 * between switches, the particles and the platform ornaments depend on the mode; in the second,
 * stars and the gate lead the changes in the normal mode. The second world's tests compare the
 * pack in force with the one already being drawn for what comes next, which differ for a while
 * before the gate.
 */
#include <set>

#include "engine/render/particle_system.h"
#include "worlds/landscape/theme4_floating_platform.h"
#include "worlds/scenery/theme_landscape.h"
#include "worlds/world_stage.h"

namespace {

struct Fantasy : WorldStage {
    Fantasy() : WorldStage(buildTheme4Scene) {}
};

struct Desert : WorldStage {
    Desert() : WorldStage(buildTheme5Scene) {}

    static bool isNextPackDrawn() { return director().renderingColorIndex != director().currentColorIndex; }
};

TEST_F(Fantasy, SwitchesAndParticlesDependOnTheMode) {
    for (const auto& [mode, interval] : {std::pair(GameMode::Normal, 15), std::pair(GameMode::ZigZag, 7)}) {
        // Both modes run in one test, so the switches of the first must not be counted in the
        // second.
        switches.clear();
        start(mode, ClickTrack::steady(0.5, 120));
        ASSERT_TRUE(botPlaysThroughSwitch(2));
        // Measured between two switches and not from the start: 14.98 to 15.62 seconds in the
        // normal mode, 6.98 to 7.62 in the zigzag mode.
        EXPECT_NEAR(switches[1].time - switches[0].time, interval + 0.3, 0.32);

        const bool isZigZag = mode == GameMode::ZigZag;
        EXPECT_EQ(bool(director().particleBeat), isZigZag);
        EXPECT_EQ(bool(director().particleStar), !isZigZag);
        const Color fog = director().particleFog->settings.startColor;
        EXPECT_EQ(fog == director().getCurrentSurfacePack()->fogColor, !isZigZag);
    }
}

TEST_F(Fantasy, APlatformWearsOneOrnamentUnlessItIsRapidOrInvisible) {
    for (const GameMode mode : {GameMode::Normal, GameMode::Heroic}) {
        start(mode, ClickTrack::steady(0.5, 40));
        // The cast is unchecked and relies on this world handing out platforms of this type only.
        auto& platform = static_cast<Theme4FloatingPlatform&>(director().getAvailablePlatform());
        const auto shows = [](const SpriteRenderer* layer) { return layer->node().isActive() && layer->alpha() > 0; };
        const auto lookWhenLaid = [&](bool isRapid) {
            platform.setIsRapidPlatform(isRapid);
            platform.setLength(3);
            return std::pair(shows(platform.outline2), shows(platform.outline3));
        };
        using Looks = std::set<std::pair<bool, bool>>;
        Looks looks;
        // Thirty layings gather the looks that occur. Normal must give both single ornaments and
        // never both or neither; if the two are equally likely, missing one has a chance of about
        // 1 in 2^29.
        for (int i = 0; i < 30; ++i) looks.insert(lookWhenLaid(false));
        EXPECT_EQ(looks, (mode == GameMode::Normal ? Looks{{true, false}, {false, true}} : Looks{{false, false}}));
        EXPECT_EQ(lookWhenLaid(true), std::pair(false, false));
    }
}

TEST_F(Desert, TheFirstTwoStarsAndTheGateChangeThePack) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 80));
    // The world has to start on pack 1. From any other, the first wait would end at once, before a
    // star is collected.
    int shown = 1;
    for (const int stars : {1, 2}) {
        ASSERT_TRUE(botPlaysUntil([&] { return director().currentColorIndex != shown; }));
        EXPECT_EQ(game().starCount(), stars);
        shown = director().currentColorIndex;
    }

    ASSERT_TRUE(botPlaysUntil(isNextPackDrawn));
    // Remembered before the gate, since the lap must bring the very pack that was already drawn
    // ahead.
    const int coming = director().renderingColorIndex;
    ASSERT_TRUE(botPlaysUntil([] { return game().gameState() == GameState::Pause; }));
    EXPECT_EQ(director().currentColorIndex, shown);
    raise(GameEvent::RESUME_GAME);
    ASSERT_TRUE(botPlaysUntil([] { return game().lapReached() == 2 && !director().isSwitchingBackground; }));
    EXPECT_EQ(director().currentColorIndex, coming);
    EXPECT_EQ(active<ThemeLandscape>().size(), 1u);
    EXPECT_TRUE(switches.empty());
}

TEST_F(Desert, AContinueBeforeTheGateTakesBackTheNextPack) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 60));
    ASSERT_TRUE(botPlaysUntil(isNextPackDrawn));
    ASSERT_TRUE(waitsForPopup(1));
    raise(GameEvent::CONTINUE_PLAYING);
    EXPECT_FALSE(isNextPackDrawn());
}

TEST_F(Desert, InTheZigZagModeALapSwitchesEvenDuringASwitch) {
    start(GameMode::ZigZag, ClickTrack::steady(0.5, 120));
    ASSERT_TRUE(botPlaysUntil([] { return director().isSwitchingBackground; }));
    // No star yet, so the switch under way was not started by one.
    EXPECT_EQ(game().starCount(), 0);
    const int shown = director().currentColorIndex;
    EnterNewLapEvent::Trigger(2);
    EXPECT_NE(director().currentColorIndex, shown);
    run(2);
    EXPECT_EQ(active<ThemeLandscape>().size(), 1u);
}

}  // namespace
