// Runs the hop mode: starts the ball, steers it after the finger, and pauses by stopping the time.
#pragma once

#include "core/events.h"
#include "engine/scene/frame.h"
#include "engine/scene/math.h"
#include "gameplay/hop/run_for_spawner.h"
#include "gameplay/run/game_controller.h"

class Ball;
class Spawner;

class GameControllerHop : public Listening<GameController, int>, public RunForSpawner {
public:
    // What the scene wires.
    Spawner* spawner = nullptr;
    Ball* ball = nullptr;
    /// Plays from the first touch or, when its node is called "Snow", from the start. May be absent.
    ParticleSystem* streakPs = nullptr;

    float destination = 0;  // the x that the ball is steered toward

    /// World units for a pixel of the finger's way.
    static float fingerSpeed();

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void OnEvent(int code) override;

    void doGameOver() override;
    void returnPlatformToPool(VirtualPlatform&) override {}
    float getTotalPassedDistance() const override;
    int lapReached() const override;
    int noteReached() const override;
    /// Does nothing to a ball that is already falling.
    void pauseGame() override;
    void letTimeRun() override { paused_.release(); }

    void showPopupCongratFirstLap();

    // What the spawner and the platforms read and tell.
    bool isPlaying() const override { return GameController::isPlaying(); }
    bool isUnderWay() const override { return GameController::isUnderWay(); }
    bool hasFallen() const override { return gameState_ == GameState::GameOver; }
    bool hasContinued() const override { return continueCount() > 0; }
    bool endsAtLap(int lap) const override;
    bool hasStarAt(int beat) const override;
    bool paysGems() const override { return !isChallengeGame(); }
    float gemChancePercent() const override { return gemRatePercent(); }
    PlatformFactory& world() override { return *platformFactory; }
    void awaitFirstTouch() override;
    void lapBegins(int lap) override;
    int starCollected(int note) override { return countStar(note); }
    AtThirdStar thirdStarCollected() override;
    void askWhetherToGoOn() override { showPopupCongratFirstLap(); }
    void gemCollected() override { onCollectGem(); }
    void songPlayedThrough(Vec3 ballPosition) override { celebrateEnd(ballPosition); }
    void flownToTheEnd() override { leaveCompletedRun(); }

private:
    void prepareRun() override;
    void GamePrepare();
    void GameStart();
    void ToggleOverlay(bool enable) const;
    void takeHold();
    void showPopupPauseGame();
    void gameResume();
    void continueGame();
    void restartGame() const;

    frame::Stillness paused_{"the hop run is paused"};  // from `pauseGame` to the resume, or to a way out of the run
    float pauseTime_ = 0;                               // the music's position; 0 when no pause has stopped it
    bool isPausedUnseen_ = false;                       // by going to the background, with no popup yet
    float fingerX_ = 0;                                 // at the touch
    float centerX_ = 0;                                 // the ball's, at the touch
};
