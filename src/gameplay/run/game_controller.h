// The base of the run controllers: the chosen song and mode, the values of the run that the popups read and change, and
// the steps that every kind of run shares.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "gameplay/run/first_lap_choice.h"
#include "music/song_data.h"
#include "state/game_mode.h"

class IngameCanvas;
class IngameObjectPooler;
class ParticleSystem;
class PlatformFactory;
class VirtualPlatform;

enum class GameState { PrePlay, Playing, GameOver, Pause };

/// Which star, 1 to 3, is the one collected on the platform of that note.
int numberOfStar(int noteIndex, const std::array<int, 3>& starIndexes, int starCount);

class GameController : public Component {
public:
    static constexpr int FREE_CONTINUES = 5;

    /// The controller of the current scene, from its construction on.
    static inline Ref<GameController> instance;
    /// Set by whoever opens a play scene.
    static inline SongRef songData;
    static inline GameModeInfo* gameModeInfo = nullptr;

    /// Normal while no mode is chosen.
    static GameMode mode();
    static bool isChallengeGame();

    GameController();

    // What the scene wires.
    IngameObjectPooler* gemPooler = nullptr;
    IngameObjectPooler* starPooler = nullptr;
    IngameCanvas* ingameCanvas = nullptr;
    ParticleSystem* fxFirework = nullptr;        // may be absent
    PlatformFactory* platformFactory = nullptr;  // the world's director registers itself

    bool quickTestEndlessMode = false;  // a scene that is opened with no song chosen plays the test song

    bool isModePlanetRush = false;
    bool isModeZigZag = false;
    bool isModeHop = false;

    GameState gameState = GameState::PrePlay;
    GameState gameStateBeforePause = GameState::PrePlay;
    CompleteFirstLapChoice completeFirstLapChoice = CompleteFirstLapChoice::NoRemember;

    std::vector<int> songNotes;        // onsets in samples
    std::array<int, 3> starIndexes{};  // notes
    int currentLap = 1;
    int platformRollingOn = 0;  // the note of the platform that the character is on
    int perfectCombo = 0;
    int score = 0;
    int starCount = 0;
    int collectedGems = 0;

    int continueCount = 0;
    int numberAdContinueLeft = 5;
    int numberFreeContinueLeft = FREE_CONTINUES;
    int continuePriceGem = 5;

    bool isPlaying() const { return gameState == GameState::Playing; }
    /// Playing or paused: the time in which contacts count.
    bool isUnderWay() const { return isPlaying() || gameState == GameState::Pause; }
    int noteCount() const { return static_cast<int>(songNotes.size()); }

    /// Hides the popup canvas and counts the play. A subclass calls it first.
    void onCreate() override;
    virtual void setPlatformFactory(PlatformFactory& factory) { platformFactory = &factory; }
    virtual void doGameOver() { gameState = GameState::GameOver; }
    virtual void returnPlatformToPool(VirtualPlatform& platform) = 0;
    /// The basis of the experience reward.
    virtual float getTotalPassedDistance() const = 0;
    virtual void pauseGame() = 0;
    virtual void returnAllFloatingItemsToPool();

    /// For the popups, before they raise RESTART_GAME.
    void onRestartManually() const;
    static void disableGlobalCanvas();
    static void enableGlobalCanvas();

    /// Calls back after an interstitial when one is due and ready, and otherwise at once.
    static void checkToShowInterstitialAd(std::function<void()> finishCallback);
    /// Through the ad gate to the result popup or, from a challenge run, back to the challenge.
    void leaveRun();
    void gobackToChallengeScene() const;

    /// Sounds, counts and shows the star that was collected at that note. Returns the new `starCount`.
    int countStar(int noteIndex);
    /// By the song's lap limit or the player's remembered choice.
    bool endsAtThirdStar() const;
    /// Sounds, counts and shows a gem.
    void onCollectGem();
    /// Raises GAME_ENDED and reports how far the run came.
    void announceEnd() const;
    /// The end of a song that was played through: `announceEnd`, with a sound and fireworks ahead of the character.
    void celebrateEnd(Vec3 characterPosition) const;
    /// After the flight that follows `celebrateEnd`.
    void leaveCompletedRun();

protected:
    /// Calls `prepareRun`: at once or, in a scene that was opened directly during development, after loading a song.
    void prepareChosenSong();
    virtual void prepareRun() = 0;
    /// A continue or a restart waits for the next tween step, so that every other listener of its code acts first.
    void afterTheOtherListeners(std::function<void()> act) const;
    /// Lap 1, nothing scored or collected, waiting for the first touch.
    void resetRunValues();
    void logPlaySong() const;
    /// Counts and reports a continue, and waits for the first touch again.
    void countContinue();

private:
    static void countPlayCount();
    Routine startWithoutChosenSong();
};
