/*
 * Plays runs in the galaxy scenes and checks how the background, the platforms, the bend and the
 * track behave on the way. A run starts on the fixture's scene, or on one that a test defines
 * under the same name before start. Usually a bot then carries the runner to the moment of
 * interest, and the switches noted by the base class or the active objects are compared with the
 * rule. Where the exact beat matters, the run is paused and the test raises the events itself.
 */
#include <set>

#include "core/game_setting.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "gameplay/track/zigzag_platform.h"
#include "worlds/galaxy/galaxy_directors.h"
#include "worlds/galaxy/theme1_floating_platform.h"
#include "worlds/gates/completion_gates.h"
#include "worlds/pack/authoring_aids.h"
#include "worlds/scenery/theme_landscape.h"
#include "worlds/world_stage.h"

namespace {

class Galaxy : public WorldStage {
public:
    Galaxy() : WorldStage(buildTheme1Scene) {}

    static const WorldBend& bend() { return *root().getInChildren<WorldBend>(); }
};

TEST_F(Galaxy, PerfectsSwitchThePackAtMostEverySevenSeconds) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 120));
    // Seeds the chain for the loop below: the first switch must leave pack 0, and its wait is
    // measured from the start of the run.
    Switch last{0, 0, frame::time()};  // a beginner starts on pack 0
    ASSERT_TRUE(botPlaysThroughSwitch(4));
    for (const Switch& each : switches) {
        EXPECT_EQ(each.current, last.next);
        EXPECT_NE(each.next, each.current);
        // Accepts gaps from 6.98 to 7.62 seconds.
        EXPECT_NEAR(each.time - last.time, 7.3, 0.32);
        last = each;
    }

    EXPECT_EQ(active<ThemeLandscape>().size(), 1u);
    const Color outline = director().getSurfacePacks()->at(last.next).platformColor.outline;
    for (const auto* platform : active<FloatingPlatform>()) {
        EXPECT_LT(glm::distance(platform->outline->color().vector(), outline.vector()), 0.001f);
    }

    // With the run paused, only the beats raised here count. The 8 seconds outlast the wait, so a
    // Great is refused for its accuracy alone, and of two Perfects in a row just the first
    // switches, taking the count from 4 to 5.
    game().pauseGame();
    run(8);
    BeatActionEvent::Trigger(BeatActionAccuracy::Great);
    runFrames(3);
    EXPECT_EQ(switches.size(), 4u);
    BeatActionEvent::Trigger(BeatActionAccuracy::Perfect);
    BeatActionEvent::Trigger(BeatActionAccuracy::Perfect);
    runFrames(3);
    EXPECT_EQ(switches.size(), 5u);
}

TEST_F(Galaxy, AWorldOfOnePackKeepsItsSkyAndGoesOnSwitching) {
    // Replaces the scene that the constructor registered, so it has to come before start.
    scenes::define("Plain", [](Node& root) {
        buildTheme1Scene(root);
        root.getInChildren<GameModeAssetFactory>()->colorPacks.resize(1);
    });
    start(GameMode::Normal, ClickTrack::steady(0.5, 120));
    ASSERT_TRUE(botPlaysThroughSwitch(2));
    run(1.2f);
    ASSERT_EQ(active<ThemeLandscapeDecorating>().size(), 1u);
    EXPECT_EQ(active<ThemeLandscapeDecorating>()[0]->listSOOffsetHandler[0]->spriteRenderer->alpha(), 1);
}

TEST_F(Galaxy, InvisiblePlatformsShowOnlyOnceLandedOnAlsoAfterASwitch) {
    start(GameMode::InvisibleSpace, ClickTrack::steady(0.5, 60));
    ASSERT_TRUE(botPlaysThroughSwitch(1));
    ASSERT_TRUE(botPlaysUntilNote(game().noteReached() + 2));
    run(0.22f);
    for (const auto* platform : active<Theme1FloatingPlatform>()) {
        EXPECT_EQ(platform->fill->alpha() + platform->outline->alpha(), 0);
        EXPECT_FALSE(platform->outline2->node().isActive());
        // With note 7 reached, the platform of note 7 gives 0 and must glow, that of note 8 gives
        // 1 and must not. Platforms already left behind are negative, and their glow is not
        // checked.
        const int ahead = platform->platformData.noteIndex - game().noteReached();
        if (ahead >= 0) {
            EXPECT_EQ(platform->glow->alpha(), ahead == 0 ? 1 : 0);
        }
    }
}

TEST_F(Galaxy, StarsBendTheWorldAFallFreezesItAndARestartFlattensIt) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 60));
    ASSERT_TRUE(botPlaysUntil([] { return game().starCount() == 1; }));
    ASSERT_TRUE(botPlaysUntilNote(game().starIndexes()[1] - 1));
    // The bend may go to either side, hence the absolute value: 5.7 give or take 3.9, so 1.8 to
    // 9.6.
    EXPECT_NEAR(std::abs(bend().leftRightSize), 0.75 * 7.6, 0.25 * 7.6 + 2);

    ASSERT_TRUE(botPlaysUntil([] { return game().starCount() == 2; }));
    // No bot plays here, so the run ends by itself. The bend is read at that moment and must be
    // unchanged once the popup has come.
    ASSERT_TRUE(runUntil([] { return game().gameState() == GameState::GameOver; }));
    const float frozen = bend().leftRightSize;
    ASSERT_TRUE(waitsForPopup(1));
    EXPECT_EQ(bend().leftRightSize, frozen);

    raise(GameEvent::RESTART_GAME);
    run(1);
    EXPECT_EQ(Vec3(bend().leftRightSize, bend().upDownSize, bend().upDownOffset), Vec3(0));
}

TEST_F(Galaxy, EveryZigZagPieceBelongsToOneLegThroughLapsAndRestarts) {
    scenes::define("Plain", buildTheme2Scene);
    prefs::setInt("remember_choice_congrat_first_lap", 1);
    start(GameMode::ZigZag, ClickTrack::steady(0.65, 30));
    const auto expectNoPieceSharedOrLost = [] {
        // A multiset keeps duplicates, so both faults show. Legs holding {b1, b2} and {b2, null}
        // give {b1, b2, b2}, which differs from the shown {b1, b2}; a shown piece that no leg
        // holds is absent from the used ones.
        std::multiset<const ZigZagBridge*> used;
        for (const auto* leg : active<ZigZagPlatform>()) used.insert({leg->bridge, leg->tail});
        used.erase(nullptr);
        const auto shown = active<ZigZagBridge>();
        // Without this, two empty sets would compare equal and prove nothing.
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(used, std::multiset<const ZigZagBridge*>(shown.begin(), shown.end()));
    };
    ASSERT_TRUE(botPlaysUntil([] { return game().lapReached() == 2; }));
    expectNoPieceSharedOrLost();
    EXPECT_EQ(bend().leftRightSize, 0);
    ASSERT_EQ(active<CompletionGateHexagon>().size(), 1u);

    raise(GameEvent::RESTART_GAME);
    run(3);
    expectNoPieceSharedOrLost();
    EXPECT_TRUE(active<CompletionGate>().empty());
    EXPECT_FALSE(logged("is missing"));
}

TEST_F(Galaxy, PlaysWithoutDustAndGateSound) {
    GameSetting::setSpaceDustFx(false);
    GameSetting::setSoundSetting(false);
    prefs::setInt("remember_choice_congrat_first_lap", 1);
    start(GameMode::Normal, ClickTrack::steady(0.5, 8));
    EXPECT_EQ(root().find("SpaceDust"), nullptr);
    EXPECT_FALSE(director().particleStar);
    EXPECT_FALSE(director().soundEnterGate);
    EXPECT_TRUE(botPlaysUntil([] { return game().lapReached() == 3; }));
}

TEST_F(Galaxy, TheAuthoringAidsSwapAndShowPacks) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 8));
    auto& assets = *director().floatingAssets;
    // A copy by value, taken before the switcher reorders the list, so it still holds the old
    // third colour.
    const Color third = assets.colorPacks[2].platformColor.fill;
    auto& switcher = assets.node().add<ColorPackOrderSwitcher>();
    switcher.pack2Index = 2;
    switcher.switchNow = true;
    auto& test = root().add<ColorTest>();
    test.assetFactory = assets;
    FloatingPlatform* platform = active<FloatingPlatform>().front();
    test.platforms.emplace_back(platform);
    runFrames(4);
    EXPECT_EQ(platform->fill->color(), third);

    // Both aids get index 99, and the platform must keep the colour it had.
    test.colorId = switcher.pack2Index = 99;
    switcher.switchNow = true;
    runFrames();
    EXPECT_EQ(platform->fill->color(), third);
}

}  // namespace
