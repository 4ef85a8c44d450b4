// The spawner's part in the life of a run: preparation, start, laps, stars, continue and the end.
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/follow.h"
#include "gameplay/hop/hop_rules.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "music/music_playback.h"

void Spawner::onCreate() {
    // The platforms are made once and used again for the whole run. They stay switched off until
    // generate lays them.
    for (int index = 0; index < GameSetting::TILE_TOTAL; ++index) {
        PlatformHop& block = instantiate(prefabPlatform, node());
        block.Make(*this);
        block.node().setActive(false);
        blockList.push_back(&block);
    }
    const Vec3 authored = blockList.front()->sq->scale();
    // Length follows width, so the authored proportions hold: 2 by 4 with a TILE_SIZE of 3 becomes
    // 3 by 6. The authored width must not be zero.
    blockScale = {GameSetting::TILE_SIZE, authored.y, authored.z * GameSetting::TILE_SIZE / authored.x};
    blockPosition = blockList.front()->node().position();
}

// The spawner hears every code last. The ball must have left before the music starts, and on a continue the world must
// have hidden its gates before the track, which may carry one, is laid again.
void Spawner::onStart() {
    // Dropping the registration and making it anew is what puts this listener behind those
    // registered earlier.
    EventRegister::StopEventListener<int>(*this);
    EventRegister::StartEventListener<int>(*this);
}

void Spawner::OnEvent(int code) {
    // Until gamePrepare has supplied notes there is nothing to play, and the handlers below would
    // index into an empty song.
    if (beats_.notes.empty()) return;
    switch (code) {
        case GameEvent::ENTER_COMPLETION_GATE: return onEnterCompletionGate();
        case GameEvent::TAP_TO_START: return gameStart();
        case GameEvent::COLLECT_STAR: return onCollectStar();
        case GameEvent::COLLECT_GEM: return run->gemCollected();
        case GameEvent::CONTINUE_PLAYING: return gameContinue();
        case GameEvent::GAME_ENDED: return gameOver();
    }
}

void Spawner::gamePrepare(HopBeats beats) {
    // The beats come first, since the laps, the reset and the music length below are worked out
    // from them. At least one note is needed, as the length is the time of the last.
    beats_ = std::move(beats);
    stopRoutines();
    laps = HopLaps(noteCount());
    ResetGame();
    MusicPlayback::instance().setMusicLength(hopBeatTime(beats_, noteCount() - 1));
}

void Spawner::ResetGame() {
    PlatformHop::updatedTextures = false;
    blockScaleCurrent = blockScale;
    laps.layFromFirst();  // the ball is put on the first one laid
    generate();
    // generate lays the list in order, so the front platform is the first one laid. The ball needs
    // its new position, and the camera in turn needs the ball's.
    ball->EnableBall(blockList.front()->node().position());
    followCamera->placeBehind(ball->node().position());
    MusicPlayback::instance().stop();
    cueMusic(laps.currentJumpNote());
    run->awaitFirstTouch();
}

void Spawner::gameStart() {
    PlayMusic(run->hasContinued());
    ball->startRolling();
}

void Spawner::onEnterCompletionGate() {
    if (!run->isUnderWay()) return;
    const int lap = laps.lapBeingLaid();
    // A lap that ends the run returns here, before lapBegins and the event, so nobody is told of a
    // lap that will not be played.
    if (run->endsAtLap(lap)) return flyToTheEnd();
    run->lapBegins(lap);
    EnterNewLapEvent::Trigger(lap);
}

void Spawner::onCollectStar() {
    // The star is counted inside this condition, and only while the run is under way. Counts of 1
    // and 2 stop here; from 3 on, the run decides what follows.
    if (!run->isUnderWay() || run->starCollected(currentJumpNote()) < 3) return;
    switch (run->thirdStarCollected()) {
        case RunForSpawner::AtThirdStar::EndsRun: return flyToTheEnd();
        case RunForSpawner::AtThirdStar::AsksWhetherToGoOn:
            // The delay runs on unscaled time, so a slowed or halted game clock does not hold the
            // question back.
            tween::after(*this, 0.1f, [this] { run->askWhetherToGoOn(); }).unscaled();
            return;
        case RunForSpawner::AtThirdStar::GoesOn: return;
    }
}

void Spawner::gameContinue() {
    if (!run->hasFallen() || hasFlownOff_) return;
    // Must precede ResetGame, which lays the track again from the first platform the laps name.
    laps.restOnLastLeft();
    ResetGame();
    // ResetGame has just drawn fresh offsets and movement. They are undone here, leaving a
    // straight, still track to resume on; the depths, and with them the timing, are kept.
    for (PlatformHop* block : blockList) {
        block->isMoving = false;
        block->node().setLocalX(0);
    }
}

void Spawner::gameOver() {
    for (PlatformHop* block : blockList) block->node().setActive(false);
    MusicPlayback::instance().smoothPause(0.1f);
}

void Spawner::flyToTheEnd() {
    // Both the last gate and the third star can lead here. The exchange lets only the first call
    // through, so the end is reported once.
    if (std::exchange(hasFlownOff_, true)) return;
    run->songPlayedThrough(ball->node().position());
    ball->flyToTheEnd([this] { run->flownToTheEnd(); });
}
