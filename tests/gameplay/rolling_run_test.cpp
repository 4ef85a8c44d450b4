/*
 * Plays whole runs of the rolling modes and checks their rules: score, stars, gems, laps, falls,
 * continues, pauses and tutorials. Each test sets the song, the kind of run or the stored settings
 * first, because starting a run copies them into the choice that the scene is loaded with.
 * Starting also makes the first touch; after that the bot plays up to a chosen moment, or is left
 * out so that the character falls. What a run asks of the player gathers in the list of popups,
 * which tests with several runs clear in between.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "gameplay/character/character.h"
#include "gameplay/run_stage.h"
#include "gameplay/track/floating_platform.h"
#include "gameplay/track/pick_ups.h"
#include "state/client_user.h"
#include "state/level_helper.h"

namespace {

// One mode for each kind of platform that PlainWorld builds: floating, rush and zigzag.
constexpr GameMode LAYOUTS[] = {GameMode::Normal, GameMode::PlanetRush, GameMode::ZigZag};
// Each perfect adds the combo it has reached, so a lap of these twelve notes without a fault gives
// 1 + 2 + ... + 12 = 78 points.
const ClickTrack SONG = ClickTrack::steady(0.5, 12);

/// Of what is seen of the character, the lowest and the highest sorting order.
std::pair<int, int> ordersOfCharacter() {
    // Begins inside out, so that the first renderer sets both ends. With no renderer the pair
    // stays as it is here.
    std::pair orders{INT_MAX, INT_MIN};
    RunStage::game().player->character->model().forEach<Renderer>([&](const Renderer& renderer) {
        orders = {std::min(orders.first, renderer.sortingOrder), std::max(orders.second, renderer.sortingOrder)};
    });
    return orders;
}

TEST_F(RunStage, PerfectsBuildTheScoreAndTheFirstLapEndsInAQuestion) {
    for (const GameMode mode : LAYOUTS) {
        SCOPED_TRACE(gameModeName(mode));
        // The popups belong to the fixture and outlive each loaded scene, so the list would still
        // hold the questions of the mode before.
        popups.asked.clear();
        start(mode, SONG);
        ASSERT_TRUE(botPlaysUntilState(GameState::Pause));
        EXPECT_EQ(popups.asked, Asked{"first lap"});
        EXPECT_EQ(game().starCount(), 3);
        EXPECT_EQ(game().score(), 12 * 13 / 2);

        raise(GameEvent::RESUME_GAME);
        // The third lap begins after 2 x 12 notes, and the combo of 24 shows that neither the
        // question nor the wrap broke it.
        ASSERT_TRUE(botPlaysUntil([] { return game().lapReached() == 3; }));
        EXPECT_EQ(game().perfectCombo(), 24);
        EXPECT_FLOAT_EQ(game().runnerSpeed(), 1.4f * game().metrics().modeSpeed);
        // The jump shortens by the factor by which the runner speeds up, from 0.2 s to about 0.143
        // s, so it covers the same stretch of road.
        EXPECT_FLOAT_EQ(game().player->jumpingTime, 0.2f / 1.4f);
    }
}

TEST_F(RunStage, ASceneOpenedWithoutASongPlaysTheTestSongWhenTheCatalogueIsEmpty) {
    // An empty catalogue and an empty choice leave the scene no song from outside. The scene is
    // loaded directly, since start would choose one.
    prefs::setString("raw_data_cloud_song_v3", R"({"result": {"songs": []}})");
    ChosenRun::choose({});
    scenes::load("Plain");
    // The instance is tested first because the condition is also asked before the scene has made
    // its controller.
    ASSERT_TRUE(runUntil([] { return GameController::instance && game().song(); }, 5));
    EXPECT_TRUE(SongData::listSong().empty());
    EXPECT_EQ(game().song()->id, "song_test");
}

TEST_F(RunStage, WithNoTouchTheRunEndsOnceWhateverItMeetsAfterwards) {
    for (const GameMode mode : LAYOUTS) {
        SCOPED_TRACE(gameModeName(mode));
        popups.asked.clear();
        start(mode, SONG);
        ASSERT_TRUE(runUntil([] { return game().gameState() == GameState::GameOver; }, 4));
        EXPECT_EQ(game().noteReached(), 0);

        // Three things that would count in a live run: a second end, a star laid on the character
        // and the gate of the next lap. After the fall they must bring no second popup, no star
        // and no lap.
        game().doGameOver();
        game().starPooler->getPooledObject().node().setPosition(game().player->node().position());
        raise(GameEvent::ENTER_COMPLETION_GATE);
        run(10);
        EXPECT_EQ(popups.asked, Asked{"continue"});
        EXPECT_EQ(game().starCount(), 0);
        EXPECT_EQ(game().lapReached(), 1);
    }
}

TEST_F(RunStage, TheWrongSideMattersOnlyWhereThePlayerChoosesIt) {
    for (const auto& [mode, survives] :
         {std::pair{GameMode::Normal, true}, {GameMode::LeftOrRight, false}, {GameMode::Heroic, false}}) {
        start(mode, SONG);
        run(2.2f + 1);
        // The touch is on time but on the side away from the next platform. The combo is 1 in all
        // three modes, so the timing is judged alike; only where the side is the player's choice
        // does the jump end the run.
        tapAt(pointOnSide(-game().track().next()->data.direction));
        run(0.3f);
        EXPECT_EQ(game().perfectCombo(), 1);
        EXPECT_EQ(game().isPlaying(), survives) << gameModeName(mode);
    }
}

TEST_F(RunStage, TouchesInTheAirAreOneJumpAtTheLanding) {
    // Notes 0.2 s apart are as close as a jump is long, so the next one is due at the landing.
    start(GameMode::Normal, ClickTrack::steady(0.2, 12));
    ASSERT_TRUE(botPlaysUntil([] { return game().player->isJumping(); }));
    tapAt(pointOnSide(1));
    tapAt(pointOnSide(-1));
    // Time for the rest of the first jump and the whole of the second, 0.4 s at most. A second
    // stored touch would show as another jump or a third note.
    run(0.45f);
    EXPECT_EQ(game().noteReached(), 2);
    EXPECT_EQ(game().score(), 1 + 2);
    EXPECT_FALSE(game().player->isJumping());
}

TEST_F(RunStage, APauseInMidAirNeitherDropsTheCharacterNorOutlivesARestart) {
    start(GameMode::Normal, SONG);
    const auto pauseInMidAir = [] {
        ASSERT_TRUE(botPlaysUntil([] { return game().player->isJumping(); }));
        // A few frames into the jump, so that the pause catches the character off the ground. The
        // second of pause is far longer than the 0.2 s jump.
        runFrames(5);
        raise(GameEvent::PAUSE_GAME);
        run(1);
    };
    pauseInMidAir();
    raise(GameEvent::RESUME_GAME);
    ASSERT_TRUE(botPlaysUntilNote(6));

    pauseInMidAir();
    raise(GameEvent::RESTART_GAME);
    run(4);
    EXPECT_EQ(game().gameState(), GameState::PrePlay);
    // None of the three can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(game().score() + game().starCount() + game().noteReached(), 0);
    // A full lap after the restart shows that nothing of the broken jump is left: 3 stars and 78
    // points again.
    ASSERT_TRUE(botPlaysUntil([] { return game().starCount() == 3; }));
    EXPECT_EQ(game().score(), 12 * 13 / 2);
}

TEST_F(RunStage, AContinueKeepsTheRunAndTakesUpTheNoteOfTheFall) {
    for (const GameMode mode : LAYOUTS) {
        SCOPED_TRACE(gameModeName(mode));
        popups.asked.clear();
        start(mode, SONG);
        ASSERT_TRUE(botPlaysUntilNote(4));
        // With the bot idle the character misses the fifth note and the continue is offered.
        ASSERT_TRUE(waitsForPopup(1));
        const bool fellBeneathTrack = ordersOfCharacter().second < FloatingPlatform::GATE_LOWER_ORDER;
        EXPECT_EQ(fellBeneathTrack, mode != GameMode::PlanetRush);  // the rush mode's character explodes on the road
        raise(GameEvent::CONTINUE_PLAYING);
        ASSERT_TRUE(botPlaysUntilState(GameState::Playing));
        EXPECT_GT(ordersOfCharacter().first, FloatingPlatform::GATE_UPPER_ORDER + 4);
        EXPECT_EQ(game().noteReached(), 4);
        EXPECT_EQ(game().starCount(), 1);
        ASSERT_TRUE(botPlaysUntilState(GameState::Pause));
        // The points of the first four notes stay, 10, and the combo starts afresh over the other
        // eight, 36: together 46.
        EXPECT_EQ(game().score(), 4 * 5 / 2 + 8 * 9 / 2);
    }
}

// The restart takes the runner back to the start, camera and all, and the continue takes the character back to the
// middle lane: no picture shows either on its way.
TEST_F(RunStage, ARestartAndAContinueAreLeapsThatThePicturesShowAtOnce) {
    for (const GameMode mode : LAYOUTS) {
        SCOPED_TRACE(gameModeName(mode));
        start(mode, SONG);
        const Node& camera = game().player->playerCamera->node();
        ASSERT_TRUE(botPlaysUntilNote(6));
        // Raised inside the first watched frame. Raised at once, the leap would be over before
        // watchLeaps took its first position.
        raiseInFrame(GameEvent::RESTART_GAME);
        EXPECT_GE(watchLeaps(camera, 10), 1);
        if (mode != GameMode::Normal) continue;  // the lanes are the floating modes'

        const auto offTheMiddle = [] { return game().player->node().localPosition().x != 0; };
        // Off the middle lane and landed, so that the continue has a sideways way to go. In the
        // middle there would be no leap to see.
        ASSERT_TRUE(botPlaysUntil([&] { return offTheMiddle() && !game().player->isJumping(); }));
        ASSERT_TRUE(runUntil([] { return game().gameState() == GameState::GameOver; }));
        run(4);
        ASSERT_TRUE(offTheMiddle());
        raiseInFrame(GameEvent::CONTINUE_PLAYING);
        EXPECT_GE(watchLeaps(camera, 10), 1);
    }
}

TEST_F(RunStage, ASongEndsAtItsLapLimitOrWhereThePlayerAlwaysStops) {
    using enum CompleteFirstLapChoice;
    // The first two cases end at the limit. In the third the limit is 0 and the remembered choice
    // ends the song after one lap. None of them asks the first lap's question, and a second lap
    // adds no stars to the three.
    for (const auto& [lapLimit, choice, laps] :
         {std::tuple{1, NoRemember, 1}, {2, RememberContinue, 2}, {0, RememberEndGame, 1}}) {
        popups.asked.clear();
        song->lyricType = lapLimit;
        setCompleteFirstLapChoice(choice);
        start(GameMode::Normal, SONG);
        ASSERT_TRUE(botPlaysUntilState(GameState::GameOver));
        run(10);
        EXPECT_EQ(popups.asked, Asked{"result"}) << lapLimit;
        EXPECT_EQ(game().lapReached(), laps);
        EXPECT_EQ(game().starCount(), 3);
    }
}

TEST_F(RunStage, AChallengeRunHasNoPickUpsAndOneContinue) {
    kind = RunKind::Challenge;
    // Even a certain gem must not appear in a challenge, so the sum of stars and gems below is 0.
    gemRatePercent = 100;
    start(GameMode::Normal, SONG);
    ASSERT_TRUE(botPlaysUntilNote(9));
    ASSERT_TRUE(waitsForPopup(1));
    raise(GameEvent::CONTINUE_PLAYING);
    ASSERT_TRUE(botPlaysUntilState(GameState::Playing));
    // The second fall gets no continue: the run is recorded and left. Nine perfect notes give 45
    // points, and 9 of 12 is 75%.
    ASSERT_TRUE(waitsForPopup(3));
    EXPECT_EQ(popups.asked, (Asked{"continue", "challenge 45 at 75%", "back to the challenge"}));
    EXPECT_EQ(game().starCount() + game().collectedGems(), 0);

    // A song played through is recorded as its flight begins, and the way back comes after the flight.
    song->lyricType = 1;
    start(GameMode::Normal, SONG);
    // The list is not cleared here, so the record of this run is the fourth entry and the way back
    // the fifth.
    ASSERT_TRUE(botPlaysUntil([&] { return popups.asked.size() == 4; }));
    EXPECT_EQ(popups.asked.back(), "challenge 78 at 100%");
    EXPECT_EQ(game().gameState(), GameState::GameOver);
    ASSERT_TRUE(waitsForPopup(5));
    EXPECT_EQ(popups.asked.back(), "back to the challenge");
}

TEST_F(RunStage, GemsLieOnlyAfterTheSixthNoteAndWhereThereIsNoStar) {
    // With a chance of 100 the number of gems depends only on where they are allowed, not on luck.
    gemRatePercent = 100;
    start(GameMode::Normal, SONG);
    ASSERT_TRUE(botPlaysUntilState(GameState::Pause));
    EXPECT_EQ(game().collectedGems(), 5);
}

TEST_F(RunStage, APickUpLeftBehindGoesBackToItsPoolUncounted) {
    start(GameMode::Normal, SONG);
    IngameFloatingItem& gem = game().gemPooler->getPooledObject();
    // Two units ahead and six to the side: the runner passes it without touching it.
    gem.node().setPosition(game().player->node().position() + Vec3(6, 0, 2));
    ASSERT_TRUE(botPlaysUntil([&] { return !gem.node().isActiveSelf(); }, 5));
    EXPECT_EQ(game().collectedGems(), 0);
}

TEST_F(RunStage, FreeContinuesBeginAtLevelThreeOrWithAMembership) {
    for (const auto& [level, stickerId, free] : {std::tuple{2, 0, 0}, {3, 0, 5}, {1, 1, 5}}) {
        // One point past the threshold lies within the level. Both values are set for each case,
        // because they outlive the scene.
        LevelHelper::setXpToLocal(int64_t(LevelHelper::getXpOfLevel(level)) + 1);
        ClientUser::main().stickerId = stickerId;
        start(GameMode::Normal, SONG);
        EXPECT_EQ(game().continueOffer().freeLeft(), free) << level;
    }
}

TEST_F(RunStage, OfTwoShortRushSegmentsOnlyTheSecondNeedsATouch) {
    // The gaps are 1, 0.2, 0.2, 1 and 1, so two short segments follow each other. After the second
    // note the runner is on the first of them, which has no point to touch and no obstacle.
    start(GameMode::PlanetRush, {.beats = {1, 2, 2.2, 2.4, 3.4, 4.4}});
    ASSERT_TRUE(botPlaysUntilNote(2));
    const LaidTrack& track = game().track();
    EXPECT_FALSE(track.current()->perfectPoint);
    EXPECT_TRUE(track.next()->perfectPoint);
    EXPECT_EQ(track.next()->data.direction, -track.current()->data.direction);
    // The cast holds because PlainWorld fills the pool with rush platforms alone in this mode.
    EXPECT_FALSE(static_cast<RushPlatform*>(track.current()->platform)->rushObstacle->node().isActive());
    EXPECT_TRUE(botPlaysUntil([] { return game().starCount() == 3; }));
}

TEST_F(RunStage, TheTutorialWaitsAtEachPointAndIsShownTwice) {
    // Wipes the counts that the fixture set to 2, by which the other tests are spared the
    // tutorial.
    prefs::deleteAll();
    for (const bool isShown : {true, true, false}) {
        start(GameMode::Normal, SONG);
        // Without a touch an ordinary run would be over by now; the tutorial stands and waits
        // instead.
        run(5);
        ASSERT_EQ(game().isWaitingForTouch(), isShown);
        if (!isShown) break;
        while (game().launchingTutorial()) {
            ASSERT_TRUE(runUntil([] { return game().isWaitingForTouch(); }));
            tapAt(pointOnSide(1));
            run(0.3f);
        }
        EXPECT_EQ(game().perfectCombo(), game().noteReached());
    }
    EXPECT_EQ(popups.asked, Asked{});
}

TEST_F(RunStage, TheModesInWhichThePlayerChoosesTheSideHaveNoTutorial) {
    for (const GameMode mode : {GameMode::LeftOrRight, GameMode::Heroic}) {
        // With the counts wiped, only the mode can be what keeps the tutorial away.
        prefs::deleteAll();
        start(mode, SONG);
        run(5);
        EXPECT_FALSE(game().launchingTutorial()) << gameModeName(mode);
        EXPECT_FALSE(game().isWaitingForTouch()) << gameModeName(mode);
    }
}

TEST_F(RunStage, TheAutoplayIgnoresTouchesAndScoresNothing) {
    kind = RunKind::Tutorial;
    start(GameMode::Normal, SONG);
    while (game().isPlaying()) {
        // A touch every 0.1 s on one side would spoil the run if it were heeded. The combo still
        // reaches all 12 notes.
        tapAt(pointOnSide(1));
        run(0.1f);
    }
    EXPECT_EQ(game().perfectCombo(), 12);
    EXPECT_EQ(game().starCount(), 3);
    EXPECT_EQ(game().score(), 0);
}

}  // namespace
