// The life of a rolling run: preparation, entry, laps, stars, pause, death, continue, restart and the end.
#include "core/fb_remote_config_helper.h"
#include "core/game_setting.h"
#include "core/sound_effect.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/effects/fx_arrow.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/hud/tap_to_start.h"
#include "gameplay/rolling/game_controller_general.h"
#include "gameplay/run/run_popups.h"
#include "music/song_loader.h"
#include "services/ad_banner.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "state/level_helper.h"
#include "state/scene_helper.h"

namespace {

// The tag that callLater puts on its tweens, so that stopRun can kill whatever the run still has
// waiting without touching other tweens.
constexpr TweenId RUN_CALLS = "rolling_run_calls";
constexpr float EMPTY_BAR = -1;

void goHome() {
    GameController::enableGlobalCanvas();
    SceneHelper::performSceneTransition(SceneHelper::HOME_SCENE, 1);
}

}  // namespace

// setupGameMode has to come before initNewGame, which reads the metrics and places the runner
// through the node attached there. buildTutorialSteps depends on both `playsItself_` and the mode,
// so it comes last.
void GameControllerGeneral::onCreate() {
    GameController::onCreate();
    if (autoplayFirstLap) playsItself_ = true;
    continueOffer_ = ContinueOffer::forPlayer(LevelHelper::level(), ClientUser::main().isVipMember());
    tutorialSteps_.attach(node());
    player->DLG_OnPlayerJumpDone = [this] { onPlayerJumpDone(); };
    AdBanner::showBanner();

    setupGameMode();
    initNewGame();
    prepareChosenSong();
    buildTutorialSteps();
}

void GameControllerGeneral::onDestroy() {
    AdBanner::hideBanner();
}

void GameControllerGeneral::setupGameMode() {
    if (!song())
        run_.rules = *GameModeInfo::find(scenes::currentName() == "Rush" ? GameMode::PlanetRush : GameMode::Normal);
    metrics_ = measureTrack(mode(), FBRemoteConfigHelper::getRollingSpeedFloating(), LevelHelper::level());
    kind_ = RollingMode::make(mode(), {track_, notes_, metrics_, runnerMotion_, *player});
    runnerMotion_.attach(*runner, kind_->turnsPath());
}

// A song without notes stops here: no platform is laid, and onTapToStart, which needs a current
// platform, then ignores the tap.
void GameControllerGeneral::prepareRun() {
    songNotes_ = SongLoader::instance().notes();
    notes_ = NoteTimes(songNotes_, SongLoader::instance().sampleRate(), metrics_.modeSpeed);
    if (songNotes_.empty()) return;
    initStarIndexes();
    ingameCanvas->updateUiOnRestart(0, 0, EMPTY_BAR);
    startSpawning();
    logPlaySong();
}

// Serves the first run and every restart. The track is laid from z = 0 while initRunner puts the
// runner at runnerStartOffsetZ, so the first platform begins that far behind it: 2 units in the
// rush and zigzag modes, 1 in the others.
void GameControllerGeneral::initNewGame() {
    resetRunValues();
    perfectCombo_ = 0;
    track_.startOver();
    clearRun(glm::dvec3(0));
    soundOnBeatData_ = {};
    initRunner();
    songClock_.setSpeed(1);
    waitToStartMusic(INIT_MUSIC_DELAYED_SECOND - GameSetting::musicLatency());
}

void GameControllerGeneral::initRunner() {
    runnerMotion_.setSpeed(metrics_.modeSpeed);
    runnerMotion_.place({0, 0, metrics_.runnerStartOffsetZ});
    player->resetCameraTransform(mode());
}

// `delayed` is in seconds of the run, while the clock counts song seconds, hence the factor. With
// an increment of 0.1, a delay of 2 cues the clock at -2.2, which it covers in 2 seconds at speed
// 1.1. The lap and the clock's speed must therefore already be those of the lap to be played.
void GameControllerGeneral::waitToStartMusic(float delayed) {
    songClock_.cue(-delayed * (1 + speedIncrement(track_.lap())));
}

// Takes the track away, with everything that was waiting to happen on it.
void GameControllerGeneral::clearRun(glm::dvec3 layFrom) {
    // This comes first, so that neither the laying routine nor a delayed call can act on a track
    // that is being emptied.
    stopRun();
    characterEntry_.stop();
    runnerAppearanceParticle->node().setActive(false);
    if (fxArrow) fxArrow->hide();

    track_.clear(layFrom);
    returnAllPlatformsToPool();
    returnAllFloatingItemsToPool();
    runnerMotion_.headStraight();
    // A touch kept for a landing that will not come would otherwise make the first jump of the new
    // track.
    touches_.dropKept();
}

void GameControllerGeneral::stopRun() {
    spawning_.stop();
    tween::kill(RUN_CALLS);
    abandonTutorial();
}

// The delay is worked out by callers and may fall below 0, as for a tutorial point already
// reached; it then counts as 0.
Tween GameControllerGeneral::callLater(float seconds, std::function<void()> call) {
    return tween::after(*this, std::max(seconds, 0.0f), std::move(call)).unscaled().id(RUN_CALLS);
}

Routine GameControllerGeneral::doAppearCharacter() {
    co_await seconds(0.5f);
    runnerAppearanceParticle->node().setPosition(runnerMotion_.position()).setActive(true);
    runnerAppearanceParticle->play();
    playSound("planet_appear");
    co_await seconds(0.8f);
    player->spawnCharacter();
    ingameCanvas->fadeInTapToStart();
    co_await seconds(0.1f);
    // The tap prompt shows 0.1 seconds before this, so the run may have begun already. An arrow
    // shown now would come after the hiding that onTapToStart asked for.
    if (fxArrow && gameState_ == GameState::PrePlay) {
        fxArrow->node().setPosition(runnerMotion_.position() + Vec3(0, 0, 0.5f));
        fxArrow->show();
    }
    co_await seconds(2);
    runnerAppearanceParticle->node().setActive(false);
}

void GameControllerGeneral::OnEvent(int code) {
    switch (code) {
        case GameEvent::TAP_TO_START: return onTapToStart();
        case GameEvent::ENTER_COMPLETION_GATE: return onEnterCompletionGate();
        case GameEvent::COLLECT_STAR: return onCollectStar();
        case GameEvent::COLLECT_GEM: return onCollectGem();
        case GameEvent::CONTINUE_PLAYING: return afterTheOtherListeners([this] { continueGame(); });
        case GameEvent::RESTART_GAME: return afterTheOtherListeners([this] { restartGame(); });
        case GameEvent::PAUSE_GAME: return pauseForPopup(&RunPopups::showPopupPauseGame);
        case GameEvent::RESUME_GAME: return resumeGame();
    }
}

void GameControllerGeneral::onTapToStart() {
    if (gameState_ != GameState::PrePlay || !track_.current()) return;
    gameState_ = GameState::Playing;
    disableGlobalCanvas();
    // A clock at -2 and speed 1 has 2 seconds to the music, so jumps are locked for 1. After a
    // continue the clock usually stands inside the song, the result is negative, and the lock is
    // taken from the restart's run-up instead.
    if (const float delayedToStartMusic = songClock_.secondsUntilMusic(); delayedToStartMusic > 0) {
        lockJumpWithDuration(delayedToStartMusic / 2);
        checkToLaunchTutorial();
    } else {
        lockJumpWithDuration(offsetTimeOnRestart / 2);
    }
    kind_->start();
    if (fxArrow) fxArrow->hideDelayed(2);
}

// The lap limit and the first-lap check concern the lap just finished, so they precede
// enterNextLap. The new speed must be set before the time to the music is measured: 10 units take
// 2 seconds at speed 5 but about 1.8 at 5.5.
void GameControllerGeneral::onEnterCompletionGate() {
    const bool isOnWrap = track_.isNextLapLaid() && track_.note() == 0;
    if (!isUnderWay() || !isOnWrap) return;  // a gate may be left standing from before a continue
    if (song()->checkLapLimited(track_.lap())) return flyToTheEnd();
    if (track_.lap() == 1) ingameCanvas->fadeOutStarInProgressBar();
    const Vec3 musicPosition = *track_.enterNextLap();
    setSpeed(track_.lap());
    EnterNewLapEvent::Trigger(track_.lap());

    const float timeToMusic = runnerMotion_.secondsTo(musicPosition);
    const float delayedToStartMusic = timeToMusic - GameSetting::musicLatency();
    waitToStartMusic(delayedToStartMusic);
    lockJumpWithDuration(delayedToStartMusic / 2);
}

// Platforms are spaced at modeSpeed, so the music and the runner must change by the same factor.
// At 1.1, the note at 10 song seconds comes after about 9.1 seconds for both.
void GameControllerGeneral::setSpeed(int lap) {
    const float increment = speedIncrement(lap);
    songClock_.setSpeed(1 + increment);
    runnerMotion_.setSpeed((1 + increment) * metrics_.modeSpeed);
    player->updateJumpingTime(increment);
    UpdateSpeedEvent::Trigger(lap);
}

void GameControllerGeneral::onCollectStar() {
    if (!isUnderWay() || countStar(track_.note()) < 3) return;
    if (playsItself_ || endsAtThirdStar()) return flyToTheEnd();
    lockJumpWithDuration(0.6f);
    if (completeFirstLapChoice_ == CompleteFirstLapChoice::NoRemember) {
        callLater(0.2f, [this] {
            if (isPlaying()) pauseForPopup(&RunPopups::openPopupCongratFirstLap);
        });
    }
}

void GameControllerGeneral::pauseForPopup(void (RunPopups::*openPopup)()) {
    if (gameState_ == GameState::GameOver || gameState_ == GameState::Pause) return;
    enableGlobalCanvas();
    pauseGame();
    (RunPopups::get().*openPopup)();
}

// The guard matters: a second pause would save Pause as the state to go back to, and resumeGame
// could never leave it. Laying can simply be stopped, since it goes on from the last platform of
// the track.
void GameControllerGeneral::pauseGame() {
    if (gameState_ == GameState::Pause) return;
    gameStateBeforePause_ = std::exchange(gameState_, GameState::Pause);
    tween::pauseAll();
    songClock_.pause();
    spawning_.stop();
}

// The music is not started here. The pause left the clock cued, and its next advance seeks to the
// song time and plays.
void GameControllerGeneral::resumeGame() {
    tween::playAll();
    if (gameState_ != GameState::Pause) return;
    disableGlobalCanvas();
    gameState_ = gameStateBeforePause_;
    tutorialSteps_.resume();
    rereadFirstLapChoice();
    startSpawning();
    if (isPlaying()) player->startRolling();
}

// The track and the runner's place are not reset here, because continueGame works from both.
void GameControllerGeneral::doGameOver() {
    if (!isUnderWay()) return;
    GameController::doGameOver();
    stopRun();
    songClock_.fadeOutAndStop();
    kind_->die([this] { onPlayerDied(); });
    announceEnd();
}

// A challenge run that has been continued once is left without another offer, and a self-playing
// run without a star goes home.
void GameControllerGeneral::onPlayerDied() {
    enableGlobalCanvas();
    if (isChallengeGame() && continueCount() > 0) {
        leaveRun();
    } else if (playsItself_ && starCount_ == 0) {
        goHome();
    } else {
        RunPopups::get().showPopupContinueGame();
    }
}

void GameControllerGeneral::continueGame() {
    if (gameState_ != GameState::GameOver) return;
    countContinue();
    perfectCombo_ = 0;
    rereadFirstLapChoice();
    // The platform of the note of the fall is laid afresh from behind the runner, as the first of a run is.
    glm::dvec3 layFrom = runnerMotion_.exactPosition();
    // With the runner at 50, a start offset of 1 and a perfect point offset of 1, laying starts at
    // 48. spawnFirstPlatform adds those 2 units to its length, so the run-up ahead of the runner
    // is unaffected.
    layFrom.z -= metrics_.runnerStartOffsetZ + metrics_.perfectPointOffset;
    clearRun(layFrom);

    const int note = track_.note();
    if (note == 0 && starCount_ > 1) {  // it fell on the platform of the third star
        starCount_ = 3;
        setSpeed(track_.lap());
    }
    ingameCanvas->updateUiOnRestart(starCount_, score(), notes_.shareOfSong(note));
    // All three counters start at the note of the fall; from 0, stepAutoplay would work through
    // the notes already passed, one a frame.
    soundOnBeatData_ = {note, note, note};

    // The perfect point lies offsetTimeOnRestart seconds ahead, and the cue below sets the song
    // back by the same time. This must precede startSpawning, which on an empty track would lay
    // note 0.
    spawnFirstPlatform(note, offsetTimeOnRestart * runnerMotion_.speed());
    player->resetCameraRotation();
    songClock_.cue(songTimeOnContinue(notes_.noteTime(note), track_.lap(), GameSetting::musicLatency()));
    startSpawning();
}

void GameControllerGeneral::restartGame() {
    // A restart may come out of a pause, which stopped every tween.
    tween::playAll();
    initNewGame();
    // initNewGame has set the clock and the runner, but the jumping time and the speed event's
    // listeners still have the last lap's values.
    setSpeed(1);
    ingameCanvas->tapToStart->setInactive();  // until there is a track again
    ingameCanvas->updateUiOnRestart(0, 0, EMPTY_BAR);
    startSpawning();
}

// The state changes before the flight begins, so pauseForPopup refuses to open anything during it.
// This end bypasses onPlayerDied and so offers no continue.
void GameControllerGeneral::flyToTheEnd() {
    gameState_ = GameState::GameOver;
    stopRun();
    celebrateEnd(player->node().position());
    if (kind_->fadesMusicAtTheEnd()) songClock_.fadeOutAndStop();
    player->flyToTheEnd([this] {
        if (!playsItself_) return leaveCompletedRun();
        goHome();
        AnalyticHelper::logEventCompleteTutorial();
    });
}

void GameControllerGeneral::exitTutorialAutoplay() {
    playsItself_ = false;
    gameState_ = GameState::GameOver;
    stopRun();
    characterEntry_.stop();
    songClock_.fadeOutAndStop();
    EventManager::TriggerEvent(GameEvent::GAME_ENDED);
    goHome();
    AnalyticHelper::logEventCompleteTutorial();
}

float GameControllerGeneral::getTotalPassedDistance() const {
    return runnerMotion_.position().z;
}
