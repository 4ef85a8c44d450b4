/*
 * Plays songs with the bot and checks what the canvas shows of them: the bar with its stars, the
 * titles, the counters and the bursts. The run's stage loads the scene, so the canvas helpers can
 * be used only once a song has been started. Where a test needs exact combos or moments, it pauses
 * the run and calls the canvas or triggers the event itself. The last two tests need no run: they
 * put characters or a tunnel under the stage's root and let time pass.
 */
#include "core/game_setting.h"
#include "core/widgets/two_state_object.h"
#include "engine/io/translation.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/graphics.h"
#include "gameplay/character/character.h"
#include "gameplay/character/character_model.h"
#include "gameplay/character/character_view.h"
#include "gameplay/effects/light_tunnel.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/hud/tutorial_autoplay.h"
#include "gameplay/run_stage.h"
#include "support/finger.h"

namespace {

using enum BeatActionAccuracy;

class Hud : public RunStage {
public:
    // The tests look for words such as TAP TO START, so the texts have to be loaded before a scene
    // puts them on show.
    Hud() { translation::load(); }

    void startSong(GameMode mode = GameMode::Normal) { start(mode, ClickTrack::steady(0.5, 30)); }
    static IngameCanvas& hud() { return *IngameCanvas::instance; }
    static float fill() { return hud().progressBarFill->value(); }
    // A mark is lit while isState1 is false, so the count is of the marks that have left their
    // first state.
    static auto litStars() { return std::ranges::count(hud().progressBarStars, false, &TwoStateObject::isState1); }
};

using Effects = Stage;

}  // namespace

TEST_F(Hud, TheBarAndItsStarsFollowTheRunAndARestartEmptiesThem) {
    startSong();
    ASSERT_TRUE(botPlaysUntilNote(24));
    EXPECT_EQ(litStars(), 2);
    // The bar is at about 22 of 30 notes, 0.73, and not at 24 of 30, 0.8; the tolerance takes in
    // both.
    EXPECT_NEAR(fill(), 0.75f, 0.08f);  // the dust is two notes behind
    EXPECT_TRUE(shows("PERFECT"));
    EXPECT_TRUE(shows(std::to_string(game().score())));

    tap("ButtonPause");
    EXPECT_EQ(popups.asked, Asked{"pause"});
    raise(GameEvent::RESTART_GAME);
    run(2);  // dust that was in the air arrives meanwhile
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(fill(), 0);
    EXPECT_TRUE(shows("TAP TO START"));
}

TEST_F(Hud, TheStarThatEndsASongStillLightsItsMark) {
    // This is the song's lap limit: the run ends after its first lap instead of asking whether to
    // go on.
    song->lyricType = 1;
    startSong();
    ASSERT_TRUE(botPlaysUntilState(GameState::GameOver));
    // Time keeps running after the state has turned to GameOver, and the third mark may light
    // within it.
    run(1.5f);
    EXPECT_EQ(litStars(), 3);
}

TEST_F(Hud, EachTitleIsWonOnceAComboAndOneAJump) {
    startSong();
    // The calls below take almost 17 seconds without a touch, and an unpaused run would have ended
    // in a fall long before.
    game().pauseGame();
    const auto titleAfter = [](BeatActionAccuracy accuracy, int combo) {
        // The wait lets the title of the call before vanish. Without it a NICE still on show would
        // be reported again, as it is looked for first.
        run(2.5f);
        hud().showAccuracyFx(accuracy, combo);
        run(0.3f);
        return shows("NICE") ? 1 : shows("GROOVY") ? 2 : 0;
    };
    EXPECT_EQ(titleAfter(Perfect, 9), 0);
    // The combo leaps from 9 to 20 and wins NICE alone; GROOVY has to wait for the next call, at
    // 21. By 22 both are spent. The Great with combo 0 begins a new combo, so NICE can be won
    // again at 10.
    EXPECT_EQ(titleAfter(Perfect, 20), 1);
    EXPECT_EQ(titleAfter(Perfect, 21), 2);
    EXPECT_EQ(titleAfter(Perfect, 22), 0);
    EXPECT_EQ(titleAfter(Great, 0), 0);
    EXPECT_EQ(titleAfter(Perfect, 10), 1);

    hud().showAccuracyFx(Miss, 0);
    run(0.2f);
    EXPECT_TRUE(shows("MISS"));
    EXPECT_FALSE(shows("PERFECT"));
}

TEST_F(Hud, ABarThatWasLeftOutStaysOutWhenItsSettingComesBackInThePause) {
    // The setting is off while the scene is built and on again before the restart. The restart
    // goes on with the same canvas, so the bar must stay away.
    GameSetting::setShowProgressBarSetting(false);
    startSong();
    GameSetting::setShowProgressBarSetting(true);
    ASSERT_TRUE(botPlaysUntilNote(12));
    raise(GameEvent::RESTART_GAME);
    run(1);
    EXPECT_FALSE(shows("ProgressBar"));
}

TEST_F(Hud, AChallengeRunHasABarWithNoStars) {
    kind = RunKind::Challenge;
    startSong();
    ASSERT_TRUE(botPlaysUntilNote(12));
    EXPECT_GT(fill(), 0.2f);
    EXPECT_FALSE(shows("StarMark"));
}

TEST_F(Hud, ALaterLapTellsItsSpeedAndGemsInQuickSuccessionEachShow) {
    startSong();
    game().pauseGame();
    // Lap 3 runs at 1.4 times the mode's speed, which the words give as +40%.
    UpdateSpeedEvent::Trigger(3);
    hud().showGemCounter(7);
    // The second counter comes while the first is still up; both must be readable 0.3 s later, so
    // neither may replace the other.
    run(0.1f);
    hud().showGemCounter(8);
    run(0.3f);
    for (const char* words : {"LAP 3", "Speed +40%", "+7", "+8"}) EXPECT_TRUE(shows(words)) << words;
    run(1.6f);
    EXPECT_FALSE(shows("CounterItem"));
}

// The touches' bursts and the tutorial hand's taps each draw on a pool of their own, the same kind of pool.
TEST_F(Hud, QuickTouchesEachShowAWholeBurstAndSpentBurstsAreUsedAgain) {
    startSong();
    const TutorialAutoplay& autoplay = *root().getInChildren<TutorialAutoplay>();
    const struct {
        const char* what;
        const ScreenTapPool& pool;
        void (*tap)(Vec3 at);
    } pools[] = {
        {"touch", hud().listScreenTapFx, [](Vec3 at) { TouchScreenPositionEvent::Trigger(at); }},
        {"hand", autoplay.listScreenTapFx, [](Vec3 /*at*/) { TutorialHandTapEvent::Trigger(); }},
    };
    // Both pools go through the same steps. The hand's event carries no position, so its entry
    // drops the one it is given.
    for (const auto& [what, pool, tap] : pools) {
        SCOPED_TRACE(what);
        // Particles of the ring and its sparks, for each burst that has any.
        const auto bursts = [&pool] {
            std::vector<size_t> counts;
            for (const ParticleSystem* burst : pool) {
                size_t count = 0;
                burst->node().forEach<ParticleSystem>(
                    [&count](const ParticleSystem& part) { count += part.particles().size(); });
                // A spent burst stays in the pool with no particles. Leaving it out makes the list
                // tell only of bursts in the air.
                if (count > 0) counts.push_back(count);
            }
            return counts;
        };
        // Two touches before the next frame need two bursts at once. The third comes 0.1 s later,
        // while both still have their 8 particles, and so needs a third burst.
        tap({-1, 0, 0});
        tap({1, 0, 0});
        runFrames(1);
        EXPECT_EQ(bursts(), (std::vector<size_t>{8, 8}));
        run(0.1f);
        tap({0, 1, 0});
        runFrames(1);
        EXPECT_EQ(bursts(), (std::vector<size_t>{8, 8, 8}));

        run(1);
        EXPECT_EQ(bursts(), std::vector<size_t>{});
        tap({0, 2, 0});
        runFrames(1);
        EXPECT_EQ(bursts(), std::vector<size_t>{8});
        // Four touches have been shown by three bursts: the last one took a burst that had run
        // out.
        EXPECT_EQ(pool.size(), 3u);
        run(1);
    }
}

TEST_F(Effects, EveryCharacterHasColoursOfItsOwnAndLeavesNothingWithTheTrailOff) {
    std::vector<Color> colors;
    for (const PlanetInfo& planet : PlanetHelper::listPlanet()) {
        if (PlanetHelper::isRandomPlanet(planet.id)) continue;
        EXPECT_EQ(lookOf(planet).form == CharacterForm::Ship, planet.isSpaceship) << planet.name;
        // Each colour is compared with those gathered before it, so by the end every pair has been
        // compared.
        EXPECT_EQ(std::ranges::count(colors, lookOf(planet).color), 0) << planet.name;
        colors.push_back(lookOf(planet).color);

        for (const bool hasTrail : {true, false}) {
            // Set before the character is built, so that both its building and showTrailFx meet
            // the same setting.
            GameSetting::setTrailFxSetting(hasTrail);
            Character& character = instantiate(buildCharacter, root(), planet, false);
            character.showTrailFx();
            tween::moveZ(character.node(), 5, 1);
            run(0.2f);
            const auto* ribbon = character.node().getInChildren<TrailRenderer>();
            const auto* particles = character.node().getInChildren<ParticleSystem>();
            // A trail may be a ribbon or particles, and either will do. With the setting off, a
            // missing component and an empty one both count as no trail.
            EXPECT_EQ((ribbon && !ribbon->isEmpty()) || (particles && !particles->particles().empty()), hasTrail)
                << planet.name;
        }
    }
}

TEST_F(Effects, TheLightTunnelReusesItsShapesAtTheirFullBrightness) {
    auto& tunnel = root().addChild("Tunnel").add<LightTunnelController>();
    tunnel.shapeTemplate = [](Node& parent) -> LightTunnelShape& {
        auto& shape = parent.addChild("Shape").add<LightTunnelShape>();
        shape.sprite = &shape.node().add<SpriteRenderer>();
        // 0.6 is the full brightness of this shape. The fade has to come back to it on each use,
        // not to 1 and not to whatever alpha the last use left.
        shape.sprite->setAlpha(0.6f);
        return shape;
    };
    // Long enough for shapes to be used again: the limit of 11 children fails if new ones keep
    // being added.
    run(35.5f);
    EXPECT_LE(tunnel.node().children().size(), 11u);
    tunnel.node().forEach<LightTunnelShape>([](const LightTunnelShape& shape) {
        EXPECT_GE(shape.node().localPosition().z, -20.1f);
        // A shape that has not yet passed z = -2.1 may still be fading in, so its alpha is not
        // checked.
        const bool hasFadedIn = shape.node().localPosition().z < -2.1f;
        EXPECT_TRUE(!hasFadedIn || std::abs(shape.sprite->alpha() - 0.6f) < 1e-4f);
    });
}
