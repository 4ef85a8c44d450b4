/*
 * Plays whole runs of the hop scene with a bot and checks score, laps, popups and continues on the
 * way. A test picks its settings, calls start() and lets the bot play to a platform or a game
 * state; raised events stand in for the player's answers. Platforms lie 7.5 apart along z, so the
 * ball's position tells how many it has left. Tests that play past the first lap often set its
 * choice beforehand, since the run otherwise pauses there with a question.
 */
#include "gameplay/hop/ball.h"
#include "gameplay/hop/ball_hop.h"
#include "gameplay/hop/follow.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/hop_scene.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/platform_hop_view.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/run_stage.h"
#include "gameplay/track/pick_ups.h"
#include "state/planet_helper.h"

namespace {

const ClickTrack SONG = ClickTrack::steady(0.5, 13);
constexpr int BEATS = 16;  // with the three that the mode adds

void buildPlainHop(Node& root) {
    buildHopScene(root, [](Node& parent) -> PlatformHop& { return buildPlatformHop(parent, Color::white()); });
}

// Listens from its construction, so a test makes it before start() to catch the first gate.
class LapLog : public EventListener<EnterNewLapEvent> {
public:
    LapLog() { EventManager::AddListener(*this); }
    void OnEvent(EnterNewLapEvent event) override { laps.push_back(event.lapNumber); }

    std::vector<int> laps;
};

class HopStage : public StageOfRun<GameControllerHop, buildPlainHop> {
public:
    static Ball& ball() { return *game().ball; }
    static Spawner& spawner() { return *game().spawner; }

    /// Until the ball has just left for that platform, counted through all laps.
    static void playTo(int platform) {
        // Platform n lies at 7.5 * (n + 1), so just past 7.5 * n the ball has left platform n - 1.
        // A failed ASSERT ends only this function; callers that must stop too wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(botPlaysUntil([platform] { return ball().node().position().z > 7.5f * float(platform) + 0.1f; }));
        ASSERT_TRUE(game().isPlaying());
    }

    static void steerOffTheTrack() {
        liftHopFinger();
        runFrames();
        // Set once the finger is up and a frame has passed, so that it stays the ball's goal; 12
        // lies well clear of the platforms.
        game().destination = 12;
    }

    void fallAndContinue() {
        steerOffTheTrack();
        ASSERT_TRUE(waitsForPopup(popups.asked.size() + 1));
        ASSERT_EQ(popups.asked.back(), "continue");
        raise(GameEvent::CONTINUE_PLAYING);
        ASSERT_TRUE(botPlaysUntilState(GameState::Playing));
    }
};

TEST_F(HopStage, PerfectsScoreAndGrowThePlatformsAndTheFirstLapEndsInAQuestion) {
    start(GameMode::Hop, SONG);
    EXPECT_EQ(game().continueOffer().freeLeft(), 0);
    ASSERT_TRUE(botPlaysUntilState(GameState::Pause));
    EXPECT_EQ(popups.asked, Asked{"first lap at once"});
    EXPECT_EQ(game().starCount(), 3);
    EXPECT_NEAR(spawner().blockList[0]->sq->scale().x, 4.9f, 0.01f);

    run(3);
    raise(GameEvent::RESUME_GAME);
    playTo(2 * BEATS + 1);
    // 32 * 33 / 2 = 528, the sum of 1 to 32: each perfect in an unbroken row is worth one more
    // than the last.
    EXPECT_EQ(game().score(), 2 * BEATS * (2 * BEATS + 1) / 2);
    EXPECT_EQ(ball().endlessMode(), 2);
}

TEST_F(HopStage, SixLandingsOffCentreShrinkThePlatformsOnce) {
    start(GameMode::Hop, SONG);
    liftHopFinger();
    ASSERT_TRUE(runUntil([] {
        // Set again at each check, as a platform laid again gets a new place. With the ball in the
        // middle, 1.5 off is past the 1.2 of a perfect but within the 1.8 of a Great.
        for (PlatformHop* block : spawner().blockList) block->node().setLocalX(1.5f);
        return game().score() == 7;
    }));
    // The sixth landing shrinks the platforms and clears the count, so the seventh stands at -1,
    // not -7.
    EXPECT_EQ(ball().perfectCount, -1);
    EXPECT_NEAR(spawner().blockList[3]->sq->scale().x, 4.1f, 0.01f);
}

TEST_F(HopStage, AContinueAtAnyBeatGoesOnFromThatPlatformAndMeetsEveryGateOnce) {
    setCompleteFirstLapChoice(CompleteFirstLapChoice::RememberContinue);
    const LapLog log;
    start(GameMode::Hop, SONG);
    for (int platform = 1; platform <= 3 * BEATS + 2; ++platform) {
        SCOPED_TRACE(platform);
        ASSERT_NO_FATAL_FAILURE(playTo(platform));
        ASSERT_NO_FATAL_FAILURE(fallAndContinue());
        ASSERT_NEAR(ball().node().position().z, 7.5f * float(platform), 0.6f);
        ASSERT_EQ(spawner().currentJumpNote(), platform % BEATS);
        ASSERT_NO_FATAL_FAILURE(playTo(platform + 1));
    }
    // Continues happened on both sides of each gate, yet each lap is reported once. The speed's
    // count is 3 too, as the first continue, which resets it, came before any wrap.
    EXPECT_EQ(log.laps, (std::vector{2, 3, 4}));
    EXPECT_EQ(ball().endlessMode(), 3);
    EXPECT_EQ(game().starCount(), 3);
}

// A platform that the ball has passed is laid again ahead, and a continue puts the camera behind the ball: no picture
// shows either on its way.
TEST_F(HopStage, PlatformsLaidAgainAndTheCameraAtAContinueAreLeaps) {
    start(GameMode::Hop, SONG);
    EXPECT_GE(watchLeaps(spawner().blockList[0]->node(), 120, 5, true), 1);
    playTo(4);
    steerOffTheTrack();
    ASSERT_TRUE(waitsForPopup(1));
    raiseInFrame(GameEvent::CONTINUE_PLAYING);
    EXPECT_EQ(watchLeaps(spawner().followCamera->node(), 10, 1), 1);
}

TEST_F(HopStage, ContinuesThatBeginOnALaterLapKeepItsDistanceAndItsNumber) {
    setCompleteFirstLapChoice(CompleteFirstLapChoice::RememberContinue);
    const LapLog log;
    start(GameMode::Hop, SONG);
    // Platforms 35 and 38 are on the third lap. The first continue resets the speed's laps, but
    // neither the distance, 7.5 * 35 = 262.5, nor the lap numbers may start over.
    for (const int platform : {2 * BEATS + 3, 2 * BEATS + 6}) {
        ASSERT_NO_FATAL_FAILURE(playTo(platform));
        ASSERT_NO_FATAL_FAILURE(fallAndContinue());
        ASSERT_NEAR(game().getTotalPassedDistance(), 7.5f * float(platform), 0.6f);
    }
    playTo(3 * BEATS + 2);
    EXPECT_EQ(log.laps, (std::vector{2, 3, 4}));
}

TEST_F(HopStage, OnlyTheFirstContinueResetsTheSpeed) {
    start(GameMode::Hop, SONG);
    for (const bool isFirst : {true, false}) {
        ASSERT_TRUE(botPlaysUntilState(GameState::Playing));
        game().doGameOver();
        ball().speedFactor = 1.1f;
        raise(GameEvent::CONTINUE_PLAYING);
        EXPECT_EQ(ball().speedFactor == 1, isFirst);
    }
}

TEST_F(HopStage, AResumeNeverRevivesAFallenBallAndAlwaysEndsABackgroundPause) {
    start(GameMode::Hop, SONG);
    playTo(3);
    Lifecycle::notifyApplicationPause(true);
    EXPECT_EQ(game().gameState(), GameState::Pause);
    EXPECT_EQ(popups.asked, Asked{});
    Lifecycle::notifyApplicationPause(false);
    run(2);
    raise(GameEvent::RESUME_GAME);
    playTo(6);

    steerOffTheTrack();
    // The ball is already below the track but the run is not yet over; resuming must let the fall
    // end in the continue popup.
    ASSERT_TRUE(runUntil([] { return ball().node().position().y < 0; }));
    raise(GameEvent::PAUSE_GAME);
    run(2);
    raise(GameEvent::RESUME_GAME);
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    EXPECT_EQ(popups.asked, (Asked{"pause at once", "pause at once", "continue"}));
}

TEST_F(HopStage, TheLapLimitEndsTheRunOnce) {
    setCompleteFirstLapChoice(CompleteFirstLapChoice::RememberContinue);
    // The limit is held against the lap that is being laid, so 2 ends at the third star and 3 at the second gate.
    for (const auto& [limit, lastPlatform] : {std::pair{1, BEATS - 1}, {2, BEATS - 1}, {3, 2 * BEATS}}) {
        popups.asked.clear();
        song->lyricType = limit;
        start(GameMode::Hop, SONG);
        ASSERT_TRUE(botPlaysUntilState(GameState::GameOver));
        EXPECT_NEAR(game().getTotalPassedDistance(), 7.5f * float(lastPlatform + 1), 3) << limit;
        // Sent to its end a second time, the run must not bring up a second result.
        spawner().flyToTheEnd();
        run(12);
        EXPECT_EQ(popups.asked, Asked{"result"}) << limit;
    }
}

TEST_F(HopStage, AChallengeRunHasNoStarsNorGemsAndReturnsToTheChallenge) {
    kind = RunKind::Challenge;
    gemRatePercent = 100;
    song->lyricType = 1;
    start(GameMode::Hop, SONG);
    ASSERT_TRUE(botPlaysUntilState(GameState::GameOver));
    ASSERT_TRUE(waitsForPopup(2));
    // Neither count goes below 0, so a sum of 0 means that both are 0. The gem rate of 100 percent
    // rules out luck.
    EXPECT_EQ(game().starCount() + game().collectedGems(), 0);
    EXPECT_EQ(popups.asked, (Asked{fmt::format("challenge {} at 100%", game().score()), "back to the challenge"}));
}

// However a challenge run is left, here by a song too short to hop along, the next run of its mode from the song list
// is a run of its own, with the pick-ups of one.
TEST_F(HopStage, AChallengeRunLeftOnItsWayInLeavesNoChallengeForTheNextRun) {
    scenes::define("Songbook", [](Node&) {});
    ASSERT_TRUE(SongLoader::instance().loadTrackData(ClickTrack{.beats = {1}}.beatFile()));
    ChosenRun::choose(ChosenRun::of(song, GameMode::Hop, RunKind::Challenge));
    scenes::load("Plain");
    runFrames();
    // Shows that the challenge did begin; without it the check after the next start would prove
    // nothing.
    EXPECT_TRUE(GameController::isChallengeGame());
    ASSERT_TRUE(runUntil([] { return scenes::currentName() == "Songbook"; }, 3));

    setCompleteFirstLapChoice(CompleteFirstLapChoice::RememberContinue);
    gemRatePercent = 100;
    start(GameMode::Hop, SONG);
    EXPECT_FALSE(GameController::isChallengeGame());
    ASSERT_TRUE(botPlaysUntil([] { return game().collectedGems() > 0; }, 30));
}

TEST_F(HopStage, ABallRollsOnlyIfItsPlanetCan) {
    for (const auto& [planet, rolls] : {std::pair{1, true}, {8, false}, {100, false}}) {
        PlanetHelper::changePlanetInLocal(planet);
        start(GameMode::Hop, SONG);
        playTo(3);
        EXPECT_EQ(ball().ballHop->groupRolling->localAngles() != Vec3(0), rolls) << planet;
    }
}

TEST_F(HopStage, AGemThatWasMissedDoesNotComeRoundAgain) {
    gemRatePercent = 0;
    start(GameMode::Hop, SONG);
    Node& gem = game().gemPooler->getPooledObject().node();
    // As a child of the platform's container, the gem would travel with it when it is laid again
    // ahead; 20 to the side keeps it out of the ball's reach.
    gem.setParent(*spawner().blockList[2]->container);
    gem.setLocalX(20);
    playTo(5);
    EXPECT_FALSE(gem.isActive());
    EXPECT_EQ(game().collectedGems(), 0);
}

TEST_F(HopStage, TheQuickestGeneratedBeatsCanBePlayedAtSpeed) {
    setCompleteFirstLapChoice(CompleteFirstLapChoice::RememberContinue);
    gemRatePercent = 100;
    ClickTrack song{.beats = {1}};
    // Three gaps of about 0.136 s, then two of 0.986 s, over and over: 24 rounds of 2.38 s, about
    // 57 s a lap, so two laps fit in the 150 s allowed.
    for (int i = 0; i < 120; ++i) song.beats.push_back(song.beats.back() + (i % 5 < 3 ? 0.1360544 : 0.9860544));
    start(GameMode::Hop, song);
    EXPECT_TRUE(botPlaysUntil([] { return ball().endlessMode() == 2; }, 150)) << spawner().laps.lastLaid();
}

}  // namespace
