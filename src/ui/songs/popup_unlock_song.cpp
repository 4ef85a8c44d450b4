/*
 * Handles the choices for a locked song: pay gems to unlock it, or watch an ad to play it.
 */
#include "ui/songs/popup_unlock_song.h"

#include "music/song_cover_data.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/home_screen.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/songs/song_start.h"

void PopupUnlockSong::setSongData(SongRef song) {
    songData = std::move(song);
    // Reads `songData` from here on, because `song` has been moved from.
    songCover->setPicture(SongCoverData::coverOf(*songData));
    textSongTitle->setText(songData->title);
    textReachLevel->setText(tr("reach_level_unlock", {{"LEVEL", songData->levelToUnlock}}));
}

void PopupUnlockSong::onClickButtonUnlock() {
    const bool bought = songStart::buy(*songData, UNLOCK_PRICE);
    if (bought) songStart::play(songData, GameMode::Normal);
    // After a failed purchase the popup stays open unless the home screen is open.
    if (bought || HomeScreen::get().isOpen()) Close();
}

void PopupUnlockSong::onClickButtonTry() {
    // The popup may be gone when the ad ends, so it is held by a `Ref` and tested. The song is
    // captured by itself and plays either way.
    watchRewardedAd("songbook_item_unlock", [popup = Ref(*this), song = songData] {
        songStart::play(song, GameMode::Normal);
        if (popup) popup->Close();
    });
}

void songs::showPopupUnlockSong(const SongRef& song) {
    CanvasGlobal::instance->open(buildPopupUnlockSong).setSongData(song);
}
