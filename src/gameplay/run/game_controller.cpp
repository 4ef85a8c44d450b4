/*
 * Carries a run's values from its opening to its booking and the way out. The constructor copies
 * the chosen run, prepareChosenSong leads to the subclass's prepareRun, and addScore, countStar
 * and onCollectGem change the values during play. A completed run passes through celebrateEnd and
 * then leaveCompletedRun, while one that is given up comes in through leaveRun. Both ways reach
 * book, which keeps its first result until resetRunValues clears it, so that a run is booked once.
 */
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
#include "gameplay/run/run_booking.h"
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
    // With star notes 30, 60 and 99, note 60 gives star 2. A note that is not in the table gives
    // the star after those already held, and never more than 3.
    const auto found = std::ranges::find(starIndexes, noteIndex);
    if (found != starIndexes.end()) return static_cast<int>(found - starIndexes.begin()) + 1;
    return std::clamp(starCount + 1, 1, 3);
}

// The member run_ is declared before playsItself_ and so is initialised first, which lets the
// second read it.
GameController::GameController() : run_(ChosenRun::next()), playsItself_(run_.playsItself()) {
    instance = this;
}

float GameController::gemRatePercent() const {
    return run_.rules.gemRatePercentFor(ClientUser::main().isVipMember());
}

Ref<RunForPopups> RunForPopups::current() {
    return GameController::instance;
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
    if (song()) return prepareRun();
    startRoutine(startWithoutChosenSong());
}

Routine GameController::startWithoutChosenSong() {
    co_await seconds(0.5f);
    SongData::buildListSong();
    // A cached song list may be empty; the test song ships with the game.
    const auto& catalogue = SongData::listSong();
    const SongRef song = quickTestEndlessMode || catalogue.empty() ? SongData::songTest() : catalogue.front();
    // The controller may be gone by the time the song is loaded, so the callback holds a Ref and
    // tests it instead of using this.
    SongLoader::instance().loadSong(song, [run = Ref(*this), song] {
        if (!run) return;
        run->run_.song = song;
        run->prepareRun();
    });
}

void GameController::afterTheOtherListeners(std::function<void()> act) const {
    tween::after(*this, 0, std::move(act)).unscaled();
}

// The continue offer is not among the values reset here, so continues already used stay used when
// a run starts over.
void GameController::resetRunValues() {
    gameState_ = GameState::PrePlay;
    rereadFirstLapChoice();
    score_ = 0;
    starCount_ = 0;
    collectedGems_ = 0;
    continueCount_ = 0;
    booked_.reset();
    if (fxFirework) fxFirework->node().setActive(false);
}

RunSummary GameController::summary() const {
    return {.song = song(),
            .mode = mode(),
            .isChallenge = isChallengeGame(),
            .lap = lapReached(),
            .score = score_,
            .stars = starCount_,
            .gems = collectedGems_,
            .distance = getTotalPassedDistance()};
}

void GameController::addScore(int amount) {
    score_ += amount;
    ingameCanvas->setTextScore(score_);
}

void GameController::abandon() {
    gameState_ = GameState::GameOver;
    node().setActive(false);
}

void GameController::logPlaySong() const {
    AnalyticHelper::logEventPlaySong(song()->id, gameModeName(mode()));
}

void GameController::countContinue() {
    // Counted before the report, so the first continue is reported as 1.
    ++continueCount_;
    AnalyticHelper::logEventContinueSong(song()->id, starCount_, continueCount_);
    gameState_ = GameState::PrePlay;
}

void GameController::onRestartManually() const {
    AnalyticHelper::logEventRestartSong(song()->id, lapReached(), starCount_);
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
    // The count is set to the star's number, not raised by one: note 0 takes it from 1 straight to
    // 3.
    starCount_ = numberOfStar(noteIndex, starIndexes_, starCount_);
    playSound("collect_star");
    ingameCanvas->createProgressStar(starCount_);
    UpdateStarCount::Trigger(starCount_);
    return starCount_;
}

bool GameController::endsAtThirdStar() const {
    return completeFirstLapChoice_ == CompleteFirstLapChoice::RememberEndGame || song()->checkLapLimited(lapReached());
}

void GameController::onCollectGem() {
    playSound("collect_gem");
    ingameCanvas->showGemCounter(++collectedGems_);
}

void GameController::announceEnd() const {
    EventManager::TriggerEvent(GameEvent::GAME_ENDED);
    AnalyticHelper::logEventCompleteSong(song()->id, lapReached(), starCount_, score_, gameModeName(mode()));
}

void GameController::celebrateEnd(Vec3 characterPosition) {
    playSound("fly_to_end");
    announceEnd();
    // A run that plays itself is passed over here and is booked only if it goes on to
    // leaveCompletedRun.
    if (!playsItself()) book(true);
    if (!fxFirework) return;
    fxFirework->node().setPosition(characterPosition + FIREWORK_OFFSET).cutMotion().setActive(true);
    fxFirework->play();
}

void GameController::leaveCompletedRun() {
    // The popup canvas has been hidden since onCreate and must be back before the result popup
    // opens.
    enableGlobalCanvas();
    leaveThroughAdGate(true);
}

// The run is booked before the interstitial, which the player may never see the end of.
void GameController::leaveThroughAdGate(bool isSongComplete) {
    // After celebrateEnd has booked the run, this call changes nothing.
    book(isSongComplete);
    // The callback can come long after this call, when an ad has been shown, so it checks that the
    // controller still exists.
    checkToShowInterstitialAd([run = Ref(*this)] {
        if (!run) return;
        if (isChallengeGame()) {
            RunPopups::get().gobackToChallengeScene();
        } else {
            RunPopups::get().showPopupResult();
        }
    });
}

// The flag counts only in the first call, and only for a challenge run; later calls return the
// stored booking.
const BookedRun& GameController::book(bool isSongComplete) {
    if (booked_) return *booked_;
    if (isChallengeGame()) {
        RunPopups::get().recordChallengeRun(challengeRun(isSongComplete));
        // An empty booking marks the challenge run as recorded, so that its season does not get it
        // twice.
        return booked_.emplace();
    }
    return booked_.emplace(bookRun(summary()));
}

void GameController::checkToShowInterstitialAd(std::function<void()> finishCallback) {
    if (isInterstitialDue()) {
        if (AdManager::isInterstitialAdReady()) {
            // The interval to the next ad runs from the start of this one.
            AdManager::setTimeOfLastAd(static_cast<float>(frame::time()));
            return AdManager::showInterstitialAd(std::move(finishCallback));
        }
        // An ad that is due but not ready is requested for a later occasion, and the player goes
        // on without waiting.
        AdManager::loadInterstitialAd(isChallengeGame() ? "challenge" : gameModeName(mode()));
    }
    finishCallback();
}

ChallengeRun GameController::challengeRun(bool isSongComplete) const {
    // Reaching lap 2 counts as the whole song. On the first lap, note 45 of 120 gives 0.375, which
    // is cut to 37 percent. The lower bound of 1 prevents a division by zero when there are no
    // notes.
    const float share =
        isSongComplete || lapReached() > 1 ? 1 : clamp01(float(noteReached()) / float(std::max(noteCount(), 1)));
    return {song()->id, score_, static_cast<int>(share * 100)};
}
