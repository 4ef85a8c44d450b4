/*
 * Shows the season held by ChallengeHelper and fetches another when that one has ended or gone
 * stale. Once enabled, the screen makes sure that a season is there and then draws it through
 * updateUI, which chooses between songs to play and a summary with a prize offer. Fetched seasons
 * go through showSeason, which stores them before redrawing. Answers and delayed routines may
 * arrive while the screen is closing or gone, so they check for that before they touch it.
 */
#include "ui/challenge/challenge_scene.h"

#include "engine/io/log.h"
#include "online/challenge/challenge_count_down.h"
#include "online/challenge/challenge_helper.h"
#include "online/parse_client.h"
#include "services/ad_banner.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_prize_ui.h"
#include "ui/challenge/ilv_challenge_song.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/popups/home_screen.h"

namespace {

constexpr const char* NO_VALUE = "--";

void fallBackOnCachedSeason() {
    Log::error("Error: start scene challenge: challengeData == null (skip for testing)");
    std::optional<ChallengeData> cached = ChallengeHelper::getCachedChallengeData();
    if (!cached) cached = ChallengeHelper::getCachedOldChallengeData();
    // A cached season numbered 0 is not taken; challengeData() then stays null and onEnable leaves
    // the screen.
    if (cached && cached->season != 0) ChallengeHelper::setChallengeData(std::move(*cached));
}

}  // namespace

void challenge::showChallengeScene() {
    CanvasGlobal::instance->open(buildChallengeScene);
}

ChallengeScene* ChallengeScene::current() {
    return instance && !instance->isClosing() ? &*instance : nullptr;
}

std::string ChallengeScene::rankText(int rank) {
    constexpr int LIMIT = ChallengeHelper::LEADERBOARD_LIMIT;
    // With a limit of 100, rank 100 reads "100" and rank 101 reads "100+".
    return rank > LIMIT ? std::to_string(LIMIT) + "+" : std::to_string(rank);
}

void ChallengeScene::onCreate() {
    instance = this;
    AnalyticHelper::logEventEnterChallenge();
}

void ChallengeScene::onEnable() {
    Listening::onEnable();
    if (!ChallengeHelper::challengeData()) fallBackOnCachedSeason();
    // Read again because the fallback may have just set it. With still no season there is nothing
    // to draw, so the screen goes back home.
    const ChallengeData* season = ChallengeHelper::challengeData();
    if (!season) return onClickButtonBack();
    // A season marked as current whose time has run out is not drawn here: the list stays as it is
    // while the next one is fetched.
    if (season->isCurrent && ChallengeHelper::isChallengeExpired()) return onSeasonEnded();
    startRoutine(updateUISoon());
}

Routine ChallengeScene::updateUISoon() {
    co_await seconds(0.1f);
    updateUI();
}

void ChallengeScene::updateUI() {
    const ChallengeData* season = ChallengeHelper::challengeData();
    // Checked anew, as this also runs after a delay in which the screen may have begun to close.
    if (isClosing() || !season) return;
    // An offer from the previous drawing may still be waiting. Without this, two redraws of an
    // ended season within a second would both offer the prize, and a new season could be met by
    // the old one's popup.
    offeringPrize_.stop();
    listView->shown(true);
    groupSongs->setActive(season->isCurrent);
    groupSummary->setActive(!season->isCurrent);
    groupEnded->setActive(!season->isCurrent);
    textSeason->setText(tr("season_number", {{"NUM_SEASON", season->season}}));
    showStanding(*season, ClientUser::main().isSignedIn());
    if (!season->isCurrent) return showEndedSeason(*season);
    showRunningSeason(*season);
    // The season at hand is drawn first and the request follows, so the player need not wait for
    // the answer.
    if (!ChallengeHelper::isChallengeCacheValid()) refreshStaleSeason();
}

void ChallengeScene::updateItemUI(const std::string& songId) {
    const ChallengeData* season = ChallengeHelper::challengeData();
    // 0 stands for a song outside the season. Song numbers start at 1 and the items at 0, so song
    // 3 is itemSong[2].
    const int song = season ? season->songNumber(songId) : 0;
    if (song != 0) itemSong[song - 1]->setSong(season->getChallengeSongData(song));
}

void ChallengeScene::showStanding(const ChallengeData& season, bool earnsPrize) {
    const std::optional<MyRecord>& record = season.myRecord;
    textRankedValue->setText(record ? rankText(season.getMyPosition(1)) : NO_VALUE);
    textTotalScoreValue->setText(record ? style::number(record->total()) : NO_VALUE);
    // A band glows only when there is a record to rank and the caller says that it earns a prize.
    if (record && earnsPrize) {
        challengePrizeUi->glowItemPrize(season.calculatePrizeIndex());
    } else {
        challengePrizeUi->unGlowAllItems();
    }
}

void ChallengeScene::showRunningSeason(const ChallengeData& season) {
    countDown->startCountDown();
    for (int song = 1; ILvChallengeSong * item : itemSong) item->setSong(season.getChallengeSongData(song++));
}

void ChallengeScene::showEndedSeason(const ChallengeData& season) {
    // Stopped before the label is written, since the countdown writes to the same label.
    countDown->stopCountDown();
    textTimeLeft->setText(NO_VALUE);
    for (int song = 1; ILvChallengeSummary * item : itemSummary) item->setSong(season.getChallengeSongData(song++));
    // The handle lets updateUI cancel the offer.
    offeringPrize_ = startRoutine(offerPrize());
}

Routine ChallengeScene::offerPrize() {
    co_await seconds(1);
    if (!isClosing()) challenge::showPopupClaimChallengePrize();
}

void ChallengeScene::refreshStaleSeason() {
    ParseClient::getChallengeData([](std::optional<ChallengeData> answer) {
        // Looked up when the answer arrives, not when the request leaves, because the season or
        // the screen may have changed meanwhile.
        const ChallengeData* shown = ChallengeHelper::challengeData();
        if (!answer || !current() || !shown || !shown->isCurrent) return;
        // The same season needs only its countdown and songs redrawn; a different one replaces it
        // and redraws the whole screen.
        if (answer->season == shown->season) return current()->showRunningSeason(*shown);
        showSeason(std::move(*answer));
    });
}

// An answer that comes after the screen has gone changes nothing: a run may be using the season by then.
void ChallengeScene::fetchNextSeason(const Text& busyText, std::function<void()> onFailure) {
    Screens::get().showIndicator(busyText);
    ParseClient::getChallengeDataOldBeforeNew([onFailure = std::move(onFailure)](std::optional<ChallengeData> answer) {
        // Comes before the check on the screen, so that the indicator lifts even when the player
        // has left.
        Screens::get().hideIndicator();
        if (!current()) return;
        // onFailure runs only while current() is not null, which the callback in onSeasonEnded
        // relies on.
        if (!answer) return onFailure();
        showSeason(std::move(*answer));
    });
}

void ChallengeScene::showSeason(ChallengeData season) {
    ChallengeHelper::setChallengeData(std::move(season));
    if (ChallengeScene* screen = current()) screen->updateUI();
}

void ChallengeScene::onSeasonEnded() {
    fetchNextSeason(FETCHING_TEXT, [] {
        // An inactive list means that nothing has been drawn yet. If it is already showing, a
        // failed fetch leaves it untouched.
        if (!current()->listView->node().isActiveSelf()) current()->updateUI();  // rather the old season than nothing
    });
}

void ChallengeScene::OnEvent(ChallengeEndingEvent event) {
    const bool hasEnded = event.eventType == ChallengeEndingEventType::Ended;
    Log::debug("onevent: challenge ending event: {}", hasEnded ? "Ended" : "Remain5Min");
    // The other event type is only logged.
    if (hasEnded && !isClosing()) onSeasonEnded();
}

void ChallengeScene::OnEvent(UpdateChallengeLBEvent) {
    const ChallengeData* season = ChallengeHelper::challengeData();
    // Redraws the standing alone; the songs and the countdown stay as they are.
    if (!isClosing() && season) showStanding(*season, true);
}

void ChallengeScene::OnEvent(LoggedInEvent) {
    if (!isClosing()) fetchNextSeason(tr("getting_data"), [] { showCallFailure(); });
}

void ChallengeScene::onClickButtonLeaderboard() {
    challenge::showChallengeLeaderboard();
}

void ChallengeScene::onClickButtonBack() {
    // A second press during the fade must not start another one.
    if (isClosing()) return;
    fadeOut([] { HomeScreen::get().fadeIn(); });
}

bool ChallengeScene::onBackPress() {
    onClickButtonBack();
    return true;
}

void ChallengeScene::physicsUpdate() {
    const bool hasBanner = AdBanner::takesRoom();
    // Stores the new state and compares it with the old one, so the margin is set only on a
    // change. The first call always gets through, because an unset optional equals neither true
    // nor false.
    if (hasBanner == std::exchange(gameBaner_, hasBanner)) return;
    Log::debug("{}", hasBanner ? "BANNER LOAD" : "VIP OR BANNER NOT LOADING");
    listView->margin({.bottom = hasBanner ? 150.0f : 50.0f});
}
