#include "gameplay/run/game_controller.h"

#include "core/events.h"
#include "core/fb_remote_config_helper.h"
#include "core/screens.h"
#include "core/sound_effect.h"
#include "engine/io/prefs.h"
#include "engine/render/particle_system.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gameplay/hud/ingame_canvas.h"
#include "gameplay/run/run_popups.h"
#include "gameplay/track/pick_ups.h"
#include "music/song_loader.h"
#include "services/ad_helper.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"

namespace {

constexpr Vec3 FIREWORK_OFFSET{0, -15, 70};

bool isInterstitialDue() {
    const double sinceLastAd = frame::time() - AdManager::timeOfLastAd();
    return !ClientUser::main().isVipMember() && !AdHelper::checkFirstSessionForNoAds() &&
           sinceLastAd >= FBRemoteConfigHelper::getIntervalShowAdSeconds();
}

}  // namespace

int numberOfStar(int noteIndex, const std::array<int, 3>& starIndexes, int starCount) {
    if (noteIndex == 0) return 3;
    const auto found = std::ranges::find(starIndexes, noteIndex);
    if (found != starIndexes.end()) return static_cast<int>(found - starIndexes.begin()) + 1;
    return std::clamp(starCount + 1, 1, 3);
}

GameMode GameController::mode() {
    return gameModeInfo ? gameModeInfo->mode : GameMode::Normal;
}

bool GameController::isChallengeGame() {
    return gameModeInfo && gameModeInfo->isChallengeGame;
}

GameController::GameController() {
    instance = this;
}

void GameController::onCreate() {
    disableGlobalCanvas();
    countPlayCount();
}

void GameController::countPlayCount() {
    prefs::setInt("play_count", prefs::getInt("play_count") + 1);
    AnalyticHelper::setUserProperty("play_count", std::to_string(AnalyticHelper::getPlayCountLevel()));
}

void GameController::prepareChosenSong() {
    if (songData) return prepareRun();
    startRoutine(startWithoutChosenSong());
}

Routine GameController::startWithoutChosenSong() {
    co_await seconds(0.5f);
    SongData::buildListSong();
    // A cached song list may be empty; the test song ships with the game.
    const auto& catalogue = SongData::listSong();
    const SongRef song = quickTestEndlessMode || catalogue.empty() ? SongData::songTest() : catalogue.front();
    SongLoader::instance().loadSong(song, [run = Ref(*this), song] {
        if (!run) return;
        songData = song;
        run->prepareRun();
    });
}

void GameController::afterTheOtherListeners(std::function<void()> act) const {
    tween::after(*this, 0, std::move(act)).unscaled();
}

void GameController::resetRunValues() {
    gameState = GameState::PrePlay;
    completeFirstLapChoice = getCompleteFirstLapChoice();
    currentLap = 1;
    platformRollingOn = 0;
    perfectCombo = 0;
    score = 0;
    starCount = 0;
    collectedGems = 0;
    continueCount = 0;
    if (fxFirework) fxFirework->node().setActive(false);
}

void GameController::logPlaySong() const {
    AnalyticHelper::logEventPlaySong(songData->id, gameModeName(mode()));
}

void GameController::countContinue() {
    ++continueCount;
    AnalyticHelper::logEventContinueSong(songData->id, starCount, continueCount);
    gameState = GameState::PrePlay;
    perfectCombo = 0;
}

void GameController::onRestartManually() const {
    AnalyticHelper::logEventRestartSong(songData->id, currentLap, starCount);
}

void GameController::returnAllFloatingItemsToPool() {
    gemPooler->returnAllObjectsToPool();
    starPooler->returnAllObjectsToPool();
}

void GameController::disableGlobalCanvas() {
    Screens::get().setPopupCanvasActive(false);
}

void GameController::enableGlobalCanvas() {
    Screens::get().setPopupCanvasActive(true);
}

int GameController::countStar(int noteIndex) {
    starCount = numberOfStar(noteIndex, starIndexes, starCount);
    playSound("collect_star");
    ingameCanvas->createProgressStar(starCount);
    UpdateStarCount::Trigger(starCount);
    return starCount;
}

bool GameController::endsAtThirdStar() const {
    return completeFirstLapChoice == CompleteFirstLapChoice::RememberEndGame || songData->checkLapLimited(currentLap);
}

void GameController::onCollectGem() {
    playSound("collect_gem");
    ingameCanvas->showGemCounter(++collectedGems);
}

void GameController::announceEnd() const {
    EventManager::TriggerEvent(GameEvent::GAME_ENDED);
    AnalyticHelper::logEventCompleteSong(songData->id, currentLap, starCount, score, gameModeName(mode()));
}

void GameController::celebrateEnd(Vec3 characterPosition) const {
    playSound("fly_to_end");
    announceEnd();
    if (!fxFirework) return;
    fxFirework->node().setPosition(characterPosition + FIREWORK_OFFSET).cutMotion().setActive(true);
    fxFirework->play();
}

void GameController::leaveCompletedRun() {
    enableGlobalCanvas();
    if (isChallengeGame()) platformRollingOn = noteCount();
    leaveRun();
}

void GameController::leaveRun() {
    checkToShowInterstitialAd([run = Ref(*this)] {
        if (!run) return;
        if (isChallengeGame()) {
            run->gobackToChallengeScene();
        } else {
            RunPopups::get().showPopupResult();
        }
    });
}

void GameController::checkToShowInterstitialAd(std::function<void()> finishCallback) {
    if (isInterstitialDue()) {
        if (AdManager::isInterstitialAdReady()) {
            AdManager::setTimeOfLastAd(static_cast<float>(frame::time()));
            return AdManager::showInterstitialAd(std::move(finishCallback));
        }
        AdManager::loadInterstitialAd(isChallengeGame() ? "challenge" : gameModeName(mode()));
    }
    finishCallback();
}

void GameController::gobackToChallengeScene() const {
    const float share = currentLap > 1 ? 1 : clamp01(float(platformRollingOn) / float(std::max(noteCount(), 1)));
    RunPopups::get().gobackToChallengeScene({songData->id, score, static_cast<int>(share * 100)});
}
