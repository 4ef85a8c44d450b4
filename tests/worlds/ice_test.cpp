/*
 * Checks the ice world: when its light changes, how its blocks fade, and how the field of floes is
 * laid, sunk and cleared. Tests of the light and of a single floe pause the run and drive events
 * or the floe by hand, while the others let a bot play. The director's colour index and the
 * field's pools and laid distance are read directly, so the checks depend on these members as well
 * as on what is in the scene.
 */
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "worlds/ice/ice_directors.h"
#include "worlds/ice/ice_field.h"
#include "worlds/ice/ice_platform.h"
#include "worlds/world_stage.h"

namespace {

struct IceSea : WorldStage {
    IceSea() : WorldStage(buildTheme3Scene) {}

    // Hides the base's director(), so tests here reach the members of IceDirector.
    static IceDirector& director() { return *root().getInChildren<IceDirector>(); }
    static Theme3IceFactory& field() { return *director().iceFactory; }

    // Reads the index right after the event with no frame in between, so only a change made at
    // once counts.
    static bool changesLight(const std::function<void()>& event) {
        const int before = director().currentColorIndex;
        event();
        return director().currentColorIndex != before;
    }
    static void perfect() { BeatActionEvent::Trigger(BeatActionAccuracy::Perfect); }

    // The range is half open: a floe at z 20 belongs to 20..40 and not to 0..20, so neighbouring
    // bands never count it twice.
    static int floesBetween(float nearZ, float farZ) {
        return int(std::ranges::count_if(active<Theme3Ice>(), [&](const Theme3Ice* floe) {
            return floe->node().position().z >= nearZ && floe->node().position().z < farZ;
        }));
    }
};

TEST_F(IceSea, PerfectsStarsAndLapsChangeTheLight) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 60));
    game().pauseGame();
    // The two waits put the beats at 4.9 and 5.1 seconds, on either side of a limit of five. The
    // Great in between must not use up the turn of the Perfect after it.
    run(4.9f);
    EXPECT_FALSE(changesLight(perfect));
    run(0.2f);
    EXPECT_FALSE(changesLight([] { BeatActionEvent::Trigger(BeatActionAccuracy::Great); }));
    EXPECT_TRUE(changesLight(perfect));
    EXPECT_FALSE(changesLight([] { UpdateStarCount::Trigger(1); })) << "during a change";
    run(1);
    // Three stars are tried before two, because the change that two stars start would itself hold
    // off the next one.
    EXPECT_FALSE(changesLight([] { UpdateStarCount::Trigger(3); }));
    EXPECT_TRUE(changesLight([] { UpdateStarCount::Trigger(2); }));

    raise(GameEvent::SPAWN_COMPLETION_GATE);
    // Long enough for the fade begun by the second star to end and for the five seconds to pass,
    // so only the gate can be refusing the Perfect.
    run(6);
    EXPECT_FALSE(changesLight(perfect)) << "the end of a fade must not release the gate's hold";
    EXPECT_TRUE(changesLight([] { EnterNewLapEvent::Trigger(2); }));
    run(1.9f);
    const Color wanted = director().ambientColors[director().currentColorIndex];
    EXPECT_LT(glm::distance(director().lighting->light.ambient.value().vector(), wanted.vector()), 0.001f);
    EXPECT_FALSE(director().isSwitchingLightColor);
}

TEST_F(IceSea, TheBlocksLetAFallBeSeenAndAreSolidAgainAfterAContinue) {
    const auto isSolid = [](const IcePlatform* block) { return block->cube->alpha() == 1; };
    start(GameMode::Normal, ClickTrack::steady(0.5, 60));
    ASSERT_TRUE(botPlaysUntilNote(8));
    ASSERT_TRUE(waitsForPopup(1));
    EXPECT_TRUE(std::ranges::none_of(active<IcePlatform>(), isSolid));
    raise(GameEvent::CONTINUE_PLAYING);
    ASSERT_TRUE(botPlaysUntilNote(12));
    EXPECT_TRUE(std::ranges::all_of(active<IcePlatform>(), isSolid));
}

TEST_F(IceSea, TheFieldKeepsUpWithTheRunnerAndARestartLaysItAfresh) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 200));
    for (int note = 20; note <= 100; note += 20) {
        ASSERT_TRUE(botPlaysUntilNote(note));
        const float z = game().runner->position().z;
        EXPECT_GE(floesBetween(z - 8, z + 2 * field().renderRangeZ), 16) << note;
        EXPECT_EQ(floesBetween(0, z - 16), 0) << note;
    }

    // In the middle of a band, and with the first touch hard on its heels.
    const size_t idle = field().largeIces.size();
    ASSERT_TRUE(botPlaysUntil([&] { return field().renderedPosZ <= game().runner->position().z + 20; }));
    ASSERT_TRUE(botPlaysUntil([&] { return field().largeIces.size() < idle || field().largeIces.empty(); }));
    game().pauseGame();
    raise(GameEvent::RESTART_GAME);
    run(0.45f);
    EXPECT_TRUE(active<Theme3Ice>().empty());
    run(0.1f);
    field().startSpawning();
    run(3);
    // Exactly one band, from 20 to 40, may have been laid. Floes left from the interrupted band
    // would lie elsewhere or push the number above 25.
    EXPECT_EQ(field().renderedPosZ, 40);
    EXPECT_EQ(floesBetween(20, 40), std::ssize(active<Theme3Ice>()));
    EXPECT_GE(floesBetween(20, 40), 16);
    EXPECT_LE(floesBetween(20, 40), 25);
}

TEST_F(IceSea, AFloeUnderAPlatformSinksUntilItIsRecycled) {
    start(GameMode::Normal, ClickTrack::steady(0.5, 60));
    game().pauseGame();
    // Pausing the run also halts the tweens, and the floe's movement has to go on.
    tween::playAll();
    Theme3Ice& floe = *field().smallIces.back();
    const auto height = [&] { return floe.meshTransform->localPosition().y; };
    const auto riseAt = [&](float x) {
        floe.hide();
        floe.node().setLocalX(x).setLocalZ(5);
        floe.recycle();
    };
    riseAt(9);
    run(2.1f);
    EXPECT_EQ(height(), 0);

    floe.node().setLocalX(0);
    run(0.95f);
    EXPECT_EQ(height(), 0);
    floe.sink();
    run(2.2f);
    EXPECT_EQ(height(), -8);

    // Recycled straight after sink, the floe must stay up. The 3.5 seconds exceed the 2.2 that a
    // sinking took above, so a sinking still under way would show.
    floe.sink();
    riseAt(9);
    run(3.5f);
    EXPECT_EQ(height(), 0);
    EXPECT_FALSE(floe.isSinking);
}

TEST_F(IceSea, InvisibleBlocksShowOnceLandedOn) {
    start(GameMode::InvisibleSpace, ClickTrack::steady(0.5, 60));
    ASSERT_TRUE(botPlaysUntilNote(30));  // by now, blocks are used again
    runFrames(2);
    for (const IcePlatform* block : active<IcePlatform>()) {
        // The block just reached counts as landed on: with note 30 reached, block 30 shows at 0.3
        // and block 31 at 0.05.
        const bool isAhead = block->platformData.noteIndex > game().noteReached();
        EXPECT_FLOAT_EQ(block->cube->alpha(), isAhead ? 0.05f : 0.3f) << block->platformData.noteIndex;
    }
}

}  // namespace
