// The spawner's part in the life of a run: preparation, start, laps, stars, continue and the end.
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/hop/ball.h"
#include "gameplay/hop/follow.h"
#include "gameplay/hop/game_controller_hop.h"
#include "gameplay/hop/hop_rules.h"
#include "gameplay/hop/platform_hop.h"
#include "gameplay/hop/spawner.h"
#include "gameplay/hud/ingame_canvas.h"
#include "music/music_playback.h"

void Spawner::onCreate() {
    for (int index = 0; index < GameSetting::TILE_TOTAL; ++index) {
        PlatformHop& block = instantiate(prefabPlatform, node());
        block.Make(*this);
        block.node().setActive(false);
        blockList.push_back(&block);
    }
    const Vec3 authored = blockList.front()->sq->scale();
    blockScale = {GameSetting::TILE_SIZE, authored.y, authored.z * GameSetting::TILE_SIZE / authored.x};
    blockPosition = blockList.front()->node().position();
}

// The spawner hears every code last. The ball must have left before the music starts, and on a continue the world must
// have hidden its gates before the track, which may carry one, is laid again.
void Spawner::onStart() {
    EventRegister::StopEventListener<int>(*this);
    EventRegister::StartEventListener<int>(*this);
}

void Spawner::OnEvent(int code) {
    if (beats_.notes.empty()) return;
    switch (code) {
        case GameEvent::ENTER_COMPLETION_GATE: return onEnterCompletionGate();
        case GameEvent::TAP_TO_START: return gameStart();
        case GameEvent::COLLECT_STAR: return onCollectStar();
        case GameEvent::COLLECT_GEM: return controller->onCollectGem();
        case GameEvent::CONTINUE_PLAYING: return gameContinue();
        case GameEvent::GAME_ENDED: return gameOver();
    }
}

void Spawner::gamePrepare(HopBeats beats) {
    beats_ = std::move(beats);
    stopRoutines();
    laps = HopLaps(noteCount());

    const auto markOf = [this](int star) {
        return float(beats_.notes[controller->starIndexes()[size_t(star)]]) / float(std::max(beats_.notes.back(), 1));
    };
    controller->ingameCanvas->initUi(markOf(0), markOf(1));
    ResetGame();
    MusicPlayback::instance().setMusicLength(hopBeatTime(beats_, noteCount() - 1));
}

void Spawner::ResetGame() {
    PlatformHop::updatedTextures = false;
    blockScaleCurrent = blockScale;
    laps.layFromFirst();  // the ball is put on the first one laid
    generate();
    ball->EnableBall(blockList.front()->node().position());
    followCamera->placeBehind(ball->node().position());
    MusicPlayback::instance().stop();
    cueMusic(laps.currentJumpNote());
    controller->ingameCanvas->fadeInTapToStart();
}

void Spawner::gameStart() {
    PlayMusic(controller->continueCount() > 0);
    ball->startRolling();
}

void Spawner::onEnterCompletionGate() {
    if (!controller->isUnderWay()) return;
    const int lap = laps.lapBeingLaid();
    if (controller->song()->checkLapLimited(lap)) return flyToTheEnd();
    controller->ingameCanvas->fadeOutStarInProgressBar();
    controller->ingameCanvas->setTextSpeed(lap, 0);
    EnterNewLapEvent::Trigger(lap);
}

void Spawner::onCollectStar() {
    if (!controller->isUnderWay() || controller->countStar(currentJumpNote()) < 3) return;
    controller->rereadFirstLapChoice();
    if (controller->endsAtThirdStar()) return flyToTheEnd();
    if (controller->completeFirstLapChoice() == CompleteFirstLapChoice::NoRemember) {
        tween::after(*this, 0.1f, [this] { controller->showPopupCongratFirstLap(); }).unscaled();
    }
}

void Spawner::gameContinue() {
    if (controller->gameState() != GameState::GameOver || hasFlownOff_) return;
    laps.restOnLastLeft();
    ResetGame();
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
    if (std::exchange(hasFlownOff_, true)) return;
    controller->celebrateEnd(ball->node().position());
    ball->flyToTheEnd([this] { controller->leaveCompletedRun(); });
}
