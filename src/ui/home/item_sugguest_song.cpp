/*
 * Shows a suggested song with its mode, starts or pauses its preview, and in the variant with a
 * disk turns it during the preview and plays the song when it is pressed.
 */
#include "ui/home/item_sugguest_song.h"

#include "engine/scene/frame.h"
#include "ui/home/songbook.h"

void SuggestedSongRow::previewTheSong(SongRef song, GameMode mode, bool playPreview, bool isSilent) {
    showSong(std::move(song));
    songMode = mode;
    getGameModeSprite(mode).iconNormal.showOn(*imageGameMode);
    textGameMode->setText(GameModeInfo::getGameModeLocalized(mode));
    if (playPreview) startPreview(isSilent);
}

void SuggestedSongRow::onClickButtonPlayPause() {
    if (isPreviewing) return onClickButtonPausePreview();
    startPreview(false);
}

void ItemSugguestSong::onClickButtonDisk() {
    Songbook::checkToPlayTheSong(songData, songMode);
}

void ItemSugguestSong::update() {
    constexpr float DEGREES_A_SECOND = 30;
    SuggestedSongRow::update();
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
    // adds 0.6 degrees.
    if (isPreviewing) disk->setLocalAngles(disk->localAngles() + Vec3(0, 0, DEGREES_A_SECOND * frame::delta()));
}
