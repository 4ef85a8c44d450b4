/*
 * Takes a hop run from its loaded song to its end. Events start, pause, resume, continue and
 * restart it. In between, each frame turns the finger's way since its touch into a target x and
 * draws the ball toward it, while the ball and the spawner see to the forward run and the
 * platforms. A pause holds the time and fades the music, and the resume has to undo both. The
 * spawner asks for the run's state and reports stars and laps through the overrides here.
 */
#include "gameplay/hop/game_controller_hop.h"

#include "core/screens.h"
#include "core/sound_effect.h"
#include "engine/io/input.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/follow.h"
#include "gameplay/hop/hop_rules.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/run/run_popups.h"
#include "music/music_playback.h"
#include "music/song_loader.h"
#include "state/scene_helper.h"

namespace {

constexpr float PAUSE_FADE_SEC = 0.5f;

}  // namespace

void GameControllerHop::onCreate() {
    GameController::onCreate();
    resetRunValues();
    continueOffer_ = ContinueOffer::withoutFreeContinues();
    if (!song()) run_.rules = *GameModeInfo::find(GameMode::Hop);
}

// The world registers its factory when it is created, so the track waits until now.
void GameControllerHop::onStart() {
    ingameCanvas->updateUiOnRestart(0, 0, -1);
    prepareChosenSong();
}

void GameControllerHop::onDestroy() {
    paused_.release();
    // The bounces change the gravity of the whole physics world, so the next scene would otherwise
    // start with the last bounce's.
    physics::setGravity(physics::EARTH_GRAVITY);
}

void GameControllerHop::prepareRun() {
    auto beats = SongLoader::instance().addNecessaryNotes();
    if (!beats) {
        // Set before the scene change, so that a pause event arriving meanwhile opens no popup.
        gameState_ = GameState::GameOver;
        enableGlobalCanvas();
        Screens::get().showDialogUnknownError();
        return SceneHelper::performSceneTransition(SceneHelper::HOME_SCENE, 1);
    }
    // Taken before the beats are moved to the spawner below; the star marks and the note count
    // rest on it.
    songNotes_ = beats->notes;
    starIndexes_ = findHopStarIndexes(noteCount());
    logPlaySong();
    // A star's place on the progress bar, as a share of the last note's value: 30 of 120 stands at
    // 0.25. The lower bound of 1 keeps a last value of 0 from dividing.
    const auto markOf = [this](int star) {
        return float(songNotes_[size_t(starIndexes_[size_t(star)])]) / float(std::max(songNotes_.back(), 1));
    };
    ingameCanvas->initUi(markOf(0), markOf(1));
    spawner->gamePrepare(std::move(*beats));
    GamePrepare();
}

void GameControllerHop::GamePrepare() {
    ToggleOverlay(true);
    if (!streakPs) return;
    streakPs->stop();
    streakPs->clear();
    if (streakPs->node().name() == "Snow") streakPs->play();
}

void GameControllerHop::ToggleOverlay(bool enable) const {
    if (Node* overlay = spawner->followCamera->overlay) overlay->setActive(enable);
}

void GameControllerHop::OnEvent(int code) {
    switch (code) {
        case GameEvent::TAP_TO_START: return GameStart();
        case GameEvent::CONTINUE_PLAYING: return afterTheOtherListeners([this] { continueGame(); });
        case GameEvent::RESTART_GAME: return afterTheOtherListeners([this] { restartGame(); });
        // Goes past the override, which would play the fall sound and offer a continue.
        case GameEvent::GAME_ENDED: return GameController::doGameOver();
        case GameEvent::PAUSE_GAME: return showPopupPauseGame();
        case GameEvent::RESUME_GAME: return gameResume();
    }
}

void GameControllerHop::GameStart() {
    gameState_ = GameState::Playing;
    takeHold();
    destination = 0;
    ball->RunBall();
    spawner->blockList.front()->Hit(0);
    if (streakPs) streakPs->play();
}

float GameControllerHop::fingerSpeed() {
    // Divided by the width, so that a swipe across the whole screen moves the target by
    // FINGER_SPEED units at any resolution.
    return GameSetting::FINGER_SPEED / screen::size().x;
}

// Steering is relative to the touch. With the finger down at pixel 300 and the ball at x 1, a
// finger at pixel 400 aims at 1 + 100 × fingerSpeed, so a touch elsewhere does not make the ball
// jump.
void GameControllerHop::takeHold() {
    fingerX_ = input::pointer().position.x;
    centerX_ = ball->node().position().x;
}

void GameControllerHop::update() {
    const input::Pointer& finger = input::pointer();
    if (finger.wentDown) takeHold();  // also the touch on a popup that is still held when the run goes on
    if (!isPlaying() || frame::timeScale() != 1) return;
    if (finger.isDown) destination = centerX_ + (finger.position.x - fingerX_) * fingerSpeed();
    // The share of the remaining way made in a frame: a quarter at speed factor 1, half at 2, all
    // of it from 4 on. Above 1 the ball would overshoot. With the finger lifted, it still goes on
    // to the last destination.
    const float pull = std::min(0.25f * ball->speedFactor, 1.0f);
    ball->node().setLocalX(std::lerp(ball->node().position().x, destination, pull));
}

bool GameControllerHop::endsAtLap(int lap) const {
    return song()->checkLapLimited(lap);
}

bool GameControllerHop::hasStarAt(int beat) const {
    if (isChallengeGame()) return false;
    // Stars count in order, so the search skips as many indexes as there are stars already: with
    // one collected, its beat gets no star again on a later lap or after a continue.
    return std::find(starIndexes_.begin() + starCount(), starIndexes_.end(), beat) != starIndexes_.end();
}

void GameControllerHop::awaitFirstTouch() {
    ingameCanvas->fadeInTapToStart();
}

void GameControllerHop::lapBegins(int lap) {
    ingameCanvas->fadeOutStarInProgressBar();
    ingameCanvas->setTextSpeed(lap, 0);
}

RunForSpawner::AtThirdStar GameControllerHop::thirdStarCollected() {
    rereadFirstLapChoice();
    // A run that ends here does so whatever the player chose about going on; the question comes up
    // only if no choice is remembered.
    if (endsAtThirdStar()) return AtThirdStar::EndsRun;
    return completeFirstLapChoice() == CompleteFirstLapChoice::NoRemember ? AtThirdStar::AsksWhetherToGoOn
                                                                          : AtThirdStar::GoesOn;
}

int GameControllerHop::lapReached() const {
    return spawner->laps.lapOfLastGate();
}

int GameControllerHop::noteReached() const {
    return spawner->laps.beatLastHeadedFor();
}

float GameControllerHop::getTotalPassedDistance() const {
    return ball->node().position().z;
}

void GameControllerHop::doGameOver() {
    if (!isPlaying()) return;
    GameController::doGameOver();
    returnAllFloatingItemsToPool();
    playSound("fall");
    announceEnd();
    enableGlobalCanvas();
    RunPopups::get().showPopupContinueGame();
}

void GameControllerHop::continueGame() {
    // Without its body the ball is on the flight to the end, and there is no fall to continue
    // from.
    if (gameState_ == GameState::GameOver && ball->rb) countContinue();
}

void GameControllerHop::restartGame() const {
    SceneHelper::performSceneTransition(scenes::currentName(), 0.5f);
}

void GameControllerHop::showPopupPauseGame() {
    if (gameState_ == GameState::GameOver) return;
    isPausedUnseen_ = false;
    enableGlobalCanvas();
    RunPopups::get().showPopupPauseGameImmediately();
    // Going to the background may have paused the run already. This call then changes nothing, and
    // the music position of the first pause is kept.
    pauseGame();
}

void GameControllerHop::showPopupCongratFirstLap() {
    if (!isPlaying()) return;
    enableGlobalCanvas();
    RunPopups::get().openPopupCongratFirstLapImmediately();
    pauseGame();
}

// Whoever comes back finds the pause popup, not a picture that stands still.
void GameControllerHop::onApplicationPause(bool paused) {
    if (paused && isPlaying()) {
        pauseGame();
        // pauseGame can decline, as for a falling ball, so the popup is owed only if the run did
        // stop.
        isPausedUnseen_ = !isPlaying();
    } else if (!paused && isPausedUnseen_) {
        EventManager::TriggerEvent(GameEvent::PAUSE_GAME);
    }
}

void GameControllerHop::pauseGame() {
    const bool isFalling = ball->node().position().y <= spawner->blockPosition.y;
    // A second pause would overwrite the state to return to with Pause, and the resume would leave
    // the run stuck there.
    if (frame::timeScale() != 1 || isFalling || gameState_ == GameState::GameOver || gameState_ == GameState::Pause)
        return;
    if (MusicPlayback& music = MusicPlayback::instance(); music.isPlaying()) {
        // The ball stops at once but the music fades, so the position is read before the fade. The
        // resume seeks back to it, which keeps the landings on the beat.
        pauseTime_ = music.getPosition();
        music.smoothPause(PAUSE_FADE_SEC);
    }
    paused_.hold();
    gameStateBeforePause_ = std::exchange(gameState_, GameState::Pause);
}

void GameControllerHop::gameResume() {
    if (gameState_ == GameState::GameOver) return;  // it fell behind the popup, and the continue offer is showing
    // The popup opens even where pauseGame declined, so the canvas is put away before the state is
    // checked.
    disableGlobalCanvas();
    if (gameState_ != GameState::Pause) return;
    gameState_ = gameStateBeforePause_;
    isPausedUnseen_ = false;
    paused_.release();
    if (pauseTime_ > 0) {
        // Cleared as it is used, so that a later pause without music does not seek to this old
        // position.
        MusicPlayback::instance().seekTo(std::exchange(pauseTime_, 0));
        MusicPlayback::instance().smoothUnpause(PAUSE_FADE_SEC);
    }
}
