/*
 * Runs a song row, which is either open or locked by level, gems or an ad. setSong derives the
 * whole look from the song, and updateUI repeats it when a record changes. Open rows play the mode
 * that modeProgress offers next; locked rows lead to an unlock first. Events keep the stars and
 * the ad button current while the row shows.
 */
#include "ui/home/ilv_songbook.h"

#include <fmt/format.h>

#include "music/song_helper.h"
#include "platform/toast.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "ui/home/home_popups.h"
#include "ui/home/songbook.h"
#include "ui/leaderboard/popup_leaderboard.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/songs/popup_unlock_song.h"
#include "ui/songs/song_rules.h"

namespace {

// Works the mode out from the song when the answer comes, as the row's currentSongMode may by then
// belong to another song.
void playNextMode(const SongRef& song) {
    songStart::play(song, songRules::modeProgress(*song).next);
}

}  // namespace

void ILvSongbook::onCreate() {
    if (!Songbook::instance) pulse = {.peak = 1.2f, .rest = 1.02f};
}

void ILvSongbook::onEnable() {
    Listening::onEnable();
    adButtons.showAdReady(AdManager::isRewardedAdReady());  // one may have come while the row was hidden
}

void ILvSongbook::OnEvent(RewardAdReadyEvent /*event*/) {
    // Rows that are open or locked in another way ignore the event; setSong asks for the ad state
    // again if they become locked by an ad.
    if (isLockedByAd) adButtons.showAdReady(true);
}

// A record may come from the backend while the row shows: its stars and the mode it offers follow.
void ILvSongbook::OnEvent(SongRecordChangedEvent event) {
    if (songData && songIndex >= 0 && event.songId == songData->id) updateUI();
}

void ILvSongbook::setSong(SongRef song, int index) {
    showSong(std::move(song));
    // The index is also written into the song data itself, so other holders of the same song see
    // it.
    songIndex = songData->songIndex = index;
    const bool isOpen = songRules::isOpen(*songData);
    isLockedByAd = !isOpen && songData->isTypeAd();
    groupUnlocked->shown(isOpen);
    groupLevel->shown(!isOpen && songData->isTypeLevel());
    groupGem->shown(!isOpen && songData->isTypeGem());
    groupAd->shown(isLockedByAd);

    // Reset first, because the row may have shown an open song before and a locked one does not
    // reach showProgress.
    currentSongMode = GameMode::Normal;
    isFeatured = false;
    if (isOpen) {
        showProgress();
        showFavorite();
    } else {
        // Both texts are set for any lock, but only the group of the song's own lock type is
        // visible.
        textUnlockByLevel->setText(tr("unlock_by_level", {{"NUM_LEVEL", songData->levelToUnlock}}));
        textGemPrice->setText(std::to_string(songData->gemToUnlock));
        adButtons.showAdReady(AdManager::isRewardedAdReady());
    }
    setFeatured(isFeatured);
}

void ILvSongbook::showProgress() {
    const songRules::ModeProgress progress = songRules::modeProgress(*songData);
    currentSongMode = progress.next;
    isFeatured = progress.hasStarInAll;
    textModeCount->setText(fmt::format("{}/{}", progress.completed, songRules::TOTAL_MODES));
    getGameModeSprite(currentSongMode).iconNormal.showOn(*imageGameMode);
}

void ILvSongbook::showFavorite() {
    const bool isFavorite = SongHelper::isFavoriteSong(songData->id);
    imageFavorite->tint(isFavorite ? style::ROSE : style::QUIET);
    imageFavorite->setPicture(isFavorite ? "icons/heart" : "icons/heart_outline");
}

void ILvSongbook::onClickButtonPlay() {
    songStart::play(songData, currentSongMode);
}

void ILvSongbook::onClickButtonPreview() {
    // The songbook learns of the song and its mode before the preview starts. A row outside it
    // skips this step.
    if (Songbook::instance) Songbook::instance->setCurrentSong(songData, currentSongMode);
    SongPreviewRow::onClickButtonPreview();
}

// The row may show another song by the time of an answer, so the answers hold the song.
void ILvSongbook::onClickButtonPurchaseGems() {
    songStart::offerForGems(songData, [song = songData] { playNextMode(song); });
}

void ILvSongbook::onClickButtonWatchAd() {
    watchRewardedAd("songbook_item", [song = songData] {
        // Unlocked first, so that the song is open when play is asked for it.
        songStart::unlock(*song);
        playNextMode(song);
    });
}

void ILvSongbook::onClickButtonUnlock() {
    songs::showPopupUnlockSong(songData);
}

void ILvSongbook::onClickButtonExpand() {
    // The visible group stands for the open state that setSong worked out. A locked song gets a
    // hint in place of the panel.
    if (!groupUnlocked->node().isActiveSelf()) return toast::show(tr("unlock_to_expand"));
    if (SongListScreen* screen = SongListScreen::current()) screen->makeWayForPageSelectMode();
    home::openPanelExpand(songData);
    AnalyticHelper::logEventOpenGameMode(songData->id);
}

void ILvSongbook::onClickButtonLeaderboard() {
    leaderboard::openPopupLeaderboard(*songData, currentSongMode);
    AnalyticHelper::logEventOpenLeaderboard(songData->id);
}

void ILvSongbook::onClickButtonFavorite() {
    if (SongHelper::isFavoriteSong(songData->id)) {
        SongHelper::removeFromFavorite(songData->id);
    } else {
        SongHelper::addToFavorite(songData->id);
        AnalyticHelper::logEventAddSongFavorite(songData->id);
        style::popIn(*imageFavorite);
    }
    // Reads the stored state again, so the heart matches the list after either branch.
    showFavorite();
}
