// The base of the run controllers: the chosen song and mode, the values of the run, what the popups may read and call
// of it (`RunForPopups`), and the steps that every kind of run shares.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "gameplay/run/chosen_run.h"
#include "gameplay/run/first_lap_choice.h"
#include "gameplay/run/run_for_popups.h"
#include "gameplay/run/run_popups.h"

class IngameCanvas;
class IngameObjectPooler;
class ParticleSystem;
class PlatformFactory;
class VirtualPlatform;

enum class GameState { PrePlay, Playing, GameOver, Pause };

/// Which star, 1 to 3, is the one collected on the platform of that note.
int numberOfStar(int noteIndex, const std::array<int, 3>& starIndexes, int starCount);

class GameController : public Component, public RunForPopups {
public:
    /// The controller of the current scene, from its construction on.
    static inline Ref<GameController> instance;

    /// The run of the current scene's controller or, before there is one, the run that was chosen for the scene.
    static const ChosenRun& current() { return instance ? instance->run_ : ChosenRun::next(); }
    static GameMode mode() { return current().mode(); }
    static bool isChallengeGame() { return current().isChallenge(); }

    GameController();

    // What the scene wires.
    IngameObjectPooler* gemPooler = nullptr;
    IngameObjectPooler* starPooler = nullptr;
    IngameCanvas* ingameCanvas = nullptr;
    ParticleSystem* fxFirework = nullptr;        // may be absent
    PlatformFactory* platformFactory = nullptr;  // the world's director registers itself

    bool quickTestEndlessMode = false;  // a scene that is opened with no song chosen plays the test song

    // The run's values. They are the controllers' own; the hop run's spawner and ball and the track's triggers change
    // them only through the named calls below (`addScore`, `doGameOver`, `countStar`, `onCollectGem` and the like).
    // The mode's position owner tells the lap and the note.
    GameState gameState() const { return gameState_; }
    bool isPlaying() const { return gameState_ == GameState::Playing; }
    /// Playing or paused: the time in which contacts count.
    bool isUnderWay() const { return isPlaying() || gameState_ == GameState::Pause; }
    /// The chosen run that this controller plays; its song is loaded.
    const SongRef& song() const { return run_.song; }
    /// The tutorial's run, or a run that the start-up asked to play its first lap by itself, until the player stops it.
    bool playsItself() const { return playsItself_; }
    /// With the player's membership.
    float gemRatePercent() const;
    CompleteFirstLapChoice completeFirstLapChoice() const { return completeFirstLapChoice_; }
    int noteCount() const { return static_cast<int>(songNotes_.size()); }
    const std::array<int, 3>& starIndexes() const { return starIndexes_; }  // notes
    /// The lap that the run has come to, for its counts, its lap limit and the offer to continue: in a rolling run the
    /// lap being played, in a hop run the lap whose gate was laid last, ahead of the ball.
    virtual int lapReached() const = 0;
    /// How far into its lap the run has come, in notes: in a rolling run the note of the character's platform, in a hop
    /// run the beat that the ball last took off for, counted n for beat 0 of the next lap.
    virtual int noteReached() const = 0;
    int score() const { return score_; }
    int starCount() const { return starCount_; }
    int collectedGems() const { return collectedGems_; }
    int continueCount() const { return continueCount_; }

    // What the popups read and call.
    RunSummary summary() const override;
    const ContinueOffer& continueOffer() const override { return continueOffer_; }
    const BookedRun& bookedRun() override { return book(false); }
    void continuePaid(ContinueOffer::Payment payment) override { continueOffer_.pay(payment); }
    void leaveRun() override { leaveThroughAdGate(false); }
    void onRestartManually() const override;
    void letTimeRun() override {}  // a rolling run's pause leaves the time running
    Tracked::Life life() const final { return Component::life(); }

    // What the track may change in the run.
    /// Adds to the score and shows it.
    void addScore(int amount);
    /// Reads the player's remembered answer to the first-lap popup again.
    void rereadFirstLapChoice() { completeFirstLapChoice_ = getCompleteFirstLapChoice(); }

    /// Ends the run at once, with nothing more to happen in it. Only the test driver calls it, as it takes the scene
    /// away under a run; a player leaves through the popups.
    void abandon();

    /// Hides the popup canvas and counts the play. A subclass calls it first.
    void onCreate() override;
    virtual void setPlatformFactory(PlatformFactory& factory) { platformFactory = &factory; }
    virtual void doGameOver() { gameState_ = GameState::GameOver; }
    virtual void returnPlatformToPool(VirtualPlatform& platform) = 0;
    /// The basis of the experience reward.
    virtual float getTotalPassedDistance() const = 0;
    virtual void pauseGame() = 0;
    virtual void returnAllFloatingItemsToPool();

    static void disableGlobalCanvas();
    static void enableGlobalCanvas();

    /// Calls back after an interstitial when one is due and ready, and otherwise at once.
    static void checkToShowInterstitialAd(std::function<void()> finishCallback);

    /// Sounds, counts and shows the star that was collected at that note. Returns the new `starCount`.
    int countStar(int noteIndex);
    /// By the song's lap limit or the player's remembered choice.
    bool endsAtThirdStar() const;
    /// Sounds, counts and shows a gem.
    void onCollectGem();
    /// Raises GAME_ENDED and reports how far the run came.
    void announceEnd() const;
    /// The end of a song that was played through: `announceEnd`, with a sound and fireworks ahead of the character. A
    /// run that does not play itself is booked here, before the flight.
    void celebrateEnd(Vec3 characterPosition);
    /// After the flight that follows `celebrateEnd`.
    void leaveCompletedRun();

protected:
    ChosenRun run_;  // a copy of the chosen run, taken as the scene opens
    bool playsItself_ = false;
    GameState gameState_ = GameState::PrePlay;
    GameState gameStateBeforePause_ = GameState::PrePlay;
    CompleteFirstLapChoice completeFirstLapChoice_ = CompleteFirstLapChoice::NoRemember;
    std::vector<int> songNotes_;  // onsets in samples
    std::array<int, 3> starIndexes_{};
    int score_ = 0;
    int starCount_ = 0;  // 0 to 3
    int collectedGems_ = 0;
    int continueCount_ = 0;
    ContinueOffer continueOffer_;
    std::optional<BookedRun> booked_;  // from the run's end until a restart

    /// Calls `prepareRun`: at once or, in a scene that was opened directly during development, after loading a song.
    void prepareChosenSong();
    virtual void prepareRun() = 0;
    /// A continue or a restart waits for the next tween step, so that every other listener of its code acts first.
    void afterTheOtherListeners(std::function<void()> act) const;
    /// Nothing scored or collected, waiting for the first touch.
    void resetRunValues();
    void logPlaySong() const;
    /// Counts and reports a continue, and waits for the first touch again.
    void countContinue();

private:
    /// Books the run with the player, or a challenge run with its season, the first time that it is called in the run.
    const BookedRun& book(bool isSongComplete);
    /// How far a challenge run came, of the first lap; a song played through is complete.
    ChallengeRun challengeRun(bool isSongComplete) const;
    /// To the result popup or, from a challenge run, back to the challenge, where a song played through counts as
    /// complete.
    void leaveThroughAdGate(bool isSongComplete);
    static void countPlayCount();
    Routine startWithoutChosenSong();
};
