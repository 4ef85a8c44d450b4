// Owns the hop track, a ring of six platforms laid at the song's beats, and keeps the ball's schedule and the music.
#pragma once

#include <string_view>
#include <vector>

#include "core/events.h"
#include "engine/scene/component.h"
#include "gameplay/hop/hop_laps.h"
#include "gameplay/hop/run_for_spawner.h"
#include "gameplay/track/platform_factory.h"
#include "music/beat_file.h"

class Ball;
class Follow;
class IngameObjectPooler;
class PlatformHop;

class Spawner : public Listening<Component, int, SwitchBackgroundEvent> {
public:
    // What the scene wires.
    RunForSpawner* run = nullptr;  // all that the track may read of its run, and tell it
    IngameObjectPooler* starPooler = nullptr;
    IngameObjectPooler* gemPooler = nullptr;
    Ball* ball = nullptr;
    Follow* followCamera = nullptr;
    Prefab<PlatformHop> prefabPlatform;

    std::vector<PlatformHop*> blockList;
    Vec3 blockPosition{0};      // its y is the height of the track
    Vec3 blockScale{1};         // of a platform's square, at rest
    Vec3 blockScaleCurrent{1};  // as the streak has made it
    HopLaps laps;               // where the run stands among the laps

    void onCreate() override;
    void onStart() override;
    void OnEvent(int code) override;
    void OnEvent(SwitchBackgroundEvent event) override { SwitchBackGround(event.current, event.next); }

    // The life of a run.
    void gamePrepare(HopBeats beats);
    void flyToTheEnd();

    // The track.
    void HitByColector(std::string_view name);
    /// The first platform when none has that name.
    PlatformHop& GetBlockByName(std::string_view name) const;
    /// Starts the speed-up at the first hit after its platform was laid.
    void checkToSpeedUp();

    // The schedule.
    /// The beat that the ball is flying to.
    int currentJumpNote() const { return laps.currentJumpNote(); }
    /// Seconds of music to the beat being flown to. With `count` that is first made the next one, which may begin a
    /// lap.
    float GetCurrentJumpTime(bool count);
    void DecreaseJumpNote();
    float GetMusicTime() const;
    /// The two beats that were added after a song's last may lie beyond the end of its audio.
    bool hasMusicRunOut() const;
    void PlayMusic(bool isContinue);

    // The looks of the track.
    /// One step larger for a positive count, smaller for a negative one.
    void ChangeBlockSize(int perfectCount);
    void CenterPerfectEffect() const;
    void SwitchBackGround(int current, int next);

private:
    int noteCount() const { return beats_.noteCount(); }

    void ResetGame();
    void gameStart();
    void gameContinue();
    void gameOver();
    void onEnterCompletionGate();
    void onCollectStar();

    void generate();
    void Spawn(PlatformHop& block);
    void placeCompletionGate(PlatformHop& block);
    void placePickUp(PlatformHop& block, bool mayBeGem);
    bool canShowStarOnPlatform(int beat) const;

    /// Returns the position in the audio, which a negative latency may put before its start.
    float cueMusic(int beat);
    void startMusic();

    Routine resizeBlocks(float direction);
    Routine crossFade(const HopPlatformSurface* skin);

    HopBeats beats_;
    float prevPosX_ = 0;
    bool hasFlownOff_ = false;
};
