/*
 * Checks the rush world: the road's colour, its swings, the obstacles, the beat sound and the
 * roads of the shop. Many tests let the runner stand still and raise beats, stars, gates and laps
 * by hand, so that each refusal or change can be put down to one event. Time is advanced with run,
 * and the director's colour index and bend show the outcome. A restart or a new lap must lift what
 * a death or a gate has held.
 */
#include "core/game_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/effects/on_beat_sound_fx.h"
#include "gameplay/run_stage.h"
#include "state/road_helper.h"
#include "worlds/gates/completion_gates.h"
#include "worlds/play_scenes.h"
#include "worlds/rush/road_look.h"
#include "worlds/rush/road_segment.h"
#include "worlds/rush/theme_rush_director.h"

namespace {

using enum BeatActionAccuracy;

// Builds on RunStage directly, so background switches are not noted here.
class Rush : public RunStage {
public:
    Rush() { scenes::define("Plain", buildRushScene); }

    /// With the runner standing still, so that the test alone raises events: the run is paused, and the world is not.
    void startStanding() {
        start(GameMode::PlanetRush, ClickTrack::steady(0.5, 20));
        game().pauseGame();
        tween::playAll();
    }

    static ThemeRushDirector& director() { return *root().getInChildren<ThemeRushDirector>(); }
    static Vec2 bend() { return {director().bend->leftRightSize, director().bend->upDownSize}; }

    // No frame runs between the event and the second reading, so the index must change within the
    // event itself.
    static bool changesColor(const std::function<void()>& event) {
        const int before = director().currentColorIndex;
        event();
        return director().currentColorIndex != before;
    }
    static bool beatChangesColor(BeatActionAccuracy accuracy) {
        return changesColor([accuracy] { BeatActionEvent::Trigger(accuracy); });
    }

    // Samples once a second and keeps the larger size of each axis by itself: (3, -5) and then
    // (-4, 2) give (4, 5). A peak between two samples is missed, which the wide tolerances of the
    // callers allow for.
    static Vec2 widestBendOver(int seconds) {
        Vec2 widest(0);
        for (int i = 0; i < seconds; ++i) {
            run(1);
            widest = glm::max(widest, glm::abs(bend()));
        }
        return widest;
    }
};

TEST_F(Rush, BeatsChangeTheColourAfterFourSecondsIfPerfectAndOtherwiseAfterEight) {
    startStanding();
    // This change starts the clock for the first wait in the loop.
    ASSERT_TRUE(changesColor([] { UpdateStarCount::Trigger(1); }));
    for (const auto& [accuracy, wait] : {std::pair(Perfect, 4.0f), {Great, 8.0f}, {Miss, 8.0f}}) {
        // One beat comes 0.1 seconds before the limit and one 0.1 after it. The refused beat must
        // not restart the wait, while the accepted one begins the next.
        run(wait - 0.1f);
        EXPECT_FALSE(beatChangesColor(accuracy));
        run(0.2f);
        EXPECT_TRUE(beatChangesColor(accuracy));
    }
    run(1);
    const Vec4 wanted = director().roadColors[director().currentColorIndex].bgColor.vector();
    const auto* segment = root().find("PlatformContainer")->children().back()->get<RoadSegment>();
    EXPECT_LT(glm::distance(segment->imageRoad->color().vector(), wanted), 0.001f);
    EXPECT_FALSE(changesColor([] { UpdateStarCount::Trigger(3); }));
}

TEST_F(Rush, TheRoadKeepsTheGatesColourUntilTheNewLapEvenIfAChangeWasUnderWay) {
    startStanding();
    UpdateStarCount::Trigger(1);
    raise(GameEvent::SPAWN_COMPLETION_GATE);
    director().getCompletionGate();
    // Longer than the eight seconds that any beat has to wait, so the refusal below is due to the
    // gate.
    run(10);
    EXPECT_FALSE(beatChangesColor(Perfect));
    EXPECT_FALSE(changesColor([] { UpdateStarCount::Trigger(2); }));
    const Vec4 gate = director().completionGate->gateMaterial->color.value().vector();
    EXPECT_LT(glm::distance(gate, director().roadMaterial->color.value().vector()), 0.001f);
    // The new lap ends the hold at once, without another beat.
    EXPECT_TRUE(changesColor([] { EnterNewLapEvent::Trigger(2); }));
}

TEST_F(Rush, TheSwingsGrowWithTheLapsStopAtADeathAndAreUndoneByARestart) {
    startStanding();
    EXPECT_EQ(widestBendOver(4), Vec2(0));
    // On the first lap the sideways bend stays within 12.75, and the other peaks between 4.0 and
    // 9.2. After lap 9 is announced, the ranges are 15 to 25 and 12 to 18.
    const Vec2 early = widestBendOver(120);
    EXPECT_LE(early.x, 12.75f);
    EXPECT_NEAR(early.y, 6.6f, 2.6f);

    EnterNewLapEvent::Trigger(9);
    const Vec2 late = widestBendOver(300);
    EXPECT_NEAR(late.x, 20, 5);
    EXPECT_NEAR(late.y, 15, 3);

    raise(GameEvent::GAME_ENDED);
    const Vec2 atDeath = bend();
    const Vec3 cameraAtDeath = director().playerCamera->localAngles();
    run(15);
    EXPECT_EQ(bend(), atDeath);
    EXPECT_EQ(director().playerCamera->localAngles(), cameraAtDeath);
    // The camera was tilted when it froze, so the comparison above was not between two resting
    // poses.
    EXPECT_NE(cameraAtDeath.z, 0);

    raise(GameEvent::RESTART_GAME);
    // Far longer than the four flat seconds at the start: after a restart the swings wait until
    // the bot plays again.
    EXPECT_EQ(widestBendOver(15), Vec2(0));
    EXPECT_EQ(director().playerCamera->localAngles(), Vec3(12, 0, 0));
    ASSERT_TRUE(botPlaysUntil([] { return bend() != Vec2(0); }, 12));
}

TEST_F(Rush, WithNoTouchTheCharacterCrashesIntoTheFirstObstacleOnTheSideThatIsLitUp) {
    start(GameMode::PlanetRush, ClickTrack::steady(0.5, 20));
    ASSERT_TRUE(waitsForPopup(1));
    EXPECT_EQ(popups.asked, Asked{"continue"});
    EXPECT_EQ(game().score(), 0);

    const auto* first = root().find("PlatformContainer")->children().back()->get<RoadSegment>();
    const Vec3 crash = game().player->groupRolling->position();
    // The character ends level with the obstacle and in its lane, and the warning below stands in
    // the same lane.
    EXPECT_NEAR(first->model->position().z, crash.z, 0.5f);
    EXPECT_NEAR(first->model->position().x, crash.x, 0.01f);
    EXPECT_NEAR(first->warning->node().position().x, crash.x, 0.01f);
}

TEST_F(Rush, OnlyAPerfectTicksAndUpToFourTicksOverlap) {
    startStanding();
    const auto ticksAfter = [](BeatActionAccuracy accuracy) {
        BeatActionEvent::Trigger(accuracy);
        int count = 0;
        // Each playing source adds one. No frame runs between the beats, so earlier ticks still
        // sound and the counts climb 1, 2, 3, 4; a fifth Perfect leaves four.
        OnBeatSoundFx::instance->node().forEach<AudioSource>([&](auto& source) { count += source.isPlaying(); });
        return count;
    };
    EXPECT_EQ(ticksAfter(Great), 0);
    GameSetting::setSoundSetting(false);
    EXPECT_EQ(ticksAfter(Perfect), 0);
    GameSetting::setSoundSetting(true);
    for (const int count : {1, 2, 3, 4, 4}) EXPECT_EQ(ticksAfter(Perfect), count);
}

TEST_F(Rush, EveryRoadOfTheShopHasALookOfItsOwnAndTheChosenOneIsLaid) {
    std::vector<RoadLook> seen;
    for (const RoadInfo& road : RoadHelper::listRoad()) {
        // A random road stands for no fixed look, so it has none to compare.
        if (RoadHelper::isRandomRoad(road.id)) continue;
        const RoadLook look = roadLookOf(road.filePath);
        EXPECT_EQ(look.surface.name(), "Road/" + road.filePath);
        // Compared before the look is added to the list, or it would match itself.
        EXPECT_EQ(std::ranges::count(seen, look.obstacle, &RoadLook::obstacle), 0) << road.filePath;
        seen.push_back(look);
    }
    // Chosen before the start, because the road is laid from the stored choice.
    RoadHelper::changeRoadInLocal(7);
    startStanding();
    EXPECT_EQ(root().getInChildren<RoadSegment>()->imageRoad->picture().name(), "Road/platform07");
}

}  // namespace
