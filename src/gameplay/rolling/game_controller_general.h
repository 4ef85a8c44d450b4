// The run controller of the floating, rush and zigzag modes. What sets those modes apart is the kind of `RollingMode`
// that it builds as the mode is set up; the controller keeps the run's life. Each concern has a file of its own:
// run_lifecycle, run_layout, run_appearance, run_judging and run_tutorial; the state that one concern owns is a class
// of its own: the runner's motion, the laid track with its laps and note, the notes' times, the touches and the
// tutorial's steps.
#pragma once

#include <functional>
#include <memory>

#include "core/events.h"
#include "engine/tween/tween.h"
#include "gameplay/rolling/laid_track.h"
#include "gameplay/rolling/note_times.h"
#include "gameplay/rolling/rolling_mode.h"
#include "gameplay/rolling/runner_motion.h"
#include "gameplay/rolling/song_clock.h"
#include "gameplay/rolling/touches.h"
#include "gameplay/rolling/track_rules.h"
#include "gameplay/rolling/tutorial_steps.h"
#include "gameplay/run/game_controller.h"

class FxArrow;
class RollingPlayer;
class RunPopups;

class GameControllerGeneral : public Listening<GameController, int, TouchScreenSideEvent> {
public:
    /// The current run plays itself: the tutorial's, until the player stops it.
    static bool tutorialAutoplay() { return instance ? instance->playsItself() : current().playsItself(); }
    /// A development switch: every run plays itself.
    static inline bool autoplayFirstLap = false;

    // What the scene wires.
    Node* runner = nullptr;
    RollingPlayer* player = nullptr;
    Node* platformContainer = nullptr;
    ParticleSystem* runnerAppearanceParticle = nullptr;
    FxArrow* fxArrow = nullptr;        // may be absent
    TutorialSteps::Template tutorial;  // may be absent
    int renderDistanceFromRunner = 20;
    float platformSinkPower = -0.1f;
    float completionGateOffsetSec = 1.5f;  // from a lap's last perfect point to its gate

    /// The mode's tutorial is being shown.
    bool launchingTutorial() const { return tutorialSteps_.isLaunched(); }

    const LaidTrack& track() const { return track_; }
    int lapReached() const override { return track_.lap(); }
    int noteReached() const override { return track_.note(); }
    /// Perfect touches in a row.
    int perfectCombo() const { return perfectCombo_; }
    const TrackMetrics& metrics() const { return metrics_; }
    float runnerSpeed() const { return runnerMotion_.speed(); }
    Vec3 runnerDirection() const { return runnerMotion_.direction(); }
    bool isJumpLocked() const { return touches_.isJumpLocked(); }
    /// The tutorial has paused the run until the next touch.
    bool isWaitingForTouch() const { return tutorialSteps_.isWaitingForTouch(); }

    void onCreate() override;
    void update() override;
    void onDestroy() override;
    void OnEvent(int code) override;
    void OnEvent(TouchScreenSideEvent touch) override;

    void doGameOver() override;
    void returnPlatformToPool(VirtualPlatform& platform) override;
    float getTotalPassedDistance() const override;
    void pauseGame() override;
    void exitTutorialAutoplay();

private:
    /// What a platform brings besides itself.
    enum class Brings { Nothing, Character, LapEnd };

    /// How far the run that plays itself has come.
    struct SoundOnBeatData {
        int currentNoteIndex = 0;   // the next note to jump on
        int tutorialNoteIndex = 0;  // the next note for which the hand taps
        int playedNoteIndex = 0;    // the next note that the music has yet to play, a latency before it is heard
    };

    // Lifecycle
    void prepareRun() override;
    void setupGameMode();
    void initNewGame();
    void initRunner();
    /// The next platform is laid from `layFrom`.
    void clearRun(glm::dvec3 layFrom);
    /// The song is cued to begin after that many seconds of the run.
    void waitToStartMusic(float delayed);
    Routine doAppearCharacter();
    void onTapToStart();
    void onEnterCompletionGate();
    void setSpeed(int lap);
    void onCollectStar();
    void pauseForPopup(void (RunPopups::*openPopup)());
    void resumeGame();
    void stopRun();
    void onPlayerDied();
    void continueGame();
    void restartGame();
    void flyToTheEnd();
    /// In real time, held by a pause, and dropped when the run ends or starts anew.
    Tween callLater(float seconds, std::function<void()> call);

    // Layout
    void startSpawning();
    Routine spawnPlatforms();
    bool needsPlatform() const;
    void spawnNextPlatform();
    void spawnFirstPlatform(int noteIndex, float runUp);
    void spawnNotePlatform(int noteIndex);
    void spawnLapWrap();
    void spawnPlatform(float noteLength, PlatformData data, Brings brings);
    void returnAllPlatformsToPool();

    // Appearance
    void initStarIndexes();
    void applyAppearanceEffect(VirtualPlatform& platform, Brings brings);
    void onPlatformAppeared(VirtualPlatform& platform, Brings brings);
    bool canShowStarOnPlatform(int noteIndex) const;
    void placePickUp(const VirtualPlatform& platform);
    void doAppearCompletionGate(const VirtualPlatform& wrap);

    // Judging
    void moveRunner();
    void passRushSegment();
    /// `moment` is when the touch came, on the frame clock; it is judged where the runner was then, and the jump has
    /// been under way for `begunAgo` seconds when the frame's tweens first move it.
    void doPlayerJump(int side, double moment, float begunAgo = 0);
    BeatActionAccuracy judgeJump(double moment);
    BeatActionAccuracy determineBeatActionAccuracy(double moment) const;
    void onPlayerJumpDone();
    bool moveOntoNextPlatform();
    void replayBufferedTouch();
    void updateScore();
    void doShowProgressDust(int noteIndex);
    void lockJumpWithDuration(float duration);

    // Tutorial
    void stepAutoplay();
    bool willLaunchTutorial() const;
    void buildTutorialSteps();
    void checkToLaunchTutorial();
    void stepTutorial();
    void createTutorial(int step);
    void pauseForTutorial(int noteIndex);
    void abandonTutorial();

    TrackMetrics metrics_;
    NoteTimes notes_;
    SongClock songClock_;
    RoutineHandle characterEntry_;
    RunnerMotion runnerMotion_;

    LaidTrack track_;
    RoutineHandle spawning_;
    std::unique_ptr<RollingMode> kind_;  // built once, as the mode is set up

    Touches touches_;

    TutorialSteps tutorialSteps_;
    SoundOnBeatData soundOnBeatData_;
    int perfectCombo_ = 0;
};
