/*
 * Keeps a song row in step with the shared previewer. `startPreview` loads the song and then plays
 * it, while `update` compares the row with whatever is being previewed and attaches to it through
 * `follow`. From then on the callbacks drive the beat and the seek bar. `showResumed` and
 * `showPaused` act only when the state changes, so polling and callbacks can both call them
 * freely.
 */
#include "ui/songs/song_preview_row.h"

#include "engine/tween/tween.h"
#include "music/song_cover_data.h"
#include "music/song_loader.h"
#include "ui/songs/song_start.h"

void SongPreviewRow::showSong(SongRef song) {
    // Showing the same song again leaves its preview attached. For a different id, the row drops
    // its callbacks first, or the old song would go on moving the new one's bar.
    if (songData && songData->id != song->id) {
        follow(nullptr);
        showPaused();
        if (previewProgress) previewProgress->clear();
    }
    songData = std::move(song);
    textTitle->setText(songData->title);
    songCover->setPicture(SongCoverData::coverOf(*songData));
    if (textArtist) textArtist->setText(songData->artist);
    if (imageDifficulty) showDifficulty(*imageDifficulty, songData->difficulty);
}

void SongPreviewRow::setFeatured(bool featured) {
    const auto& colors = featured ? FeaturedUiItemSongbook::featuredItemUi() : FeaturedUiItemSongbook::normalItemUi();
    textTitle->tint(colors.primaryColor1);
    // Needs an `itemBackground`, which a row may lack.
    itemBackground->fill(colors.itemBackground).outline(colors.primaryColor2, featured ? 2 : 0);
}

void SongPreviewRow::startPreview(bool isSilent) {
    if (!songData) return;
    // Loading may outlast the row or the previewer, so the callback holds a `Ref` and tests both.
    // The id is copied because `songData` may have changed by then.
    const auto onLoaded = [row = Ref(*this), id = songData->id] {
        SongPreviewer* previewer = SongPreviewer::instance();
        if (!row || !previewer) return;
        // A row that was given another song meanwhile still starts the one that was asked for.
        if (row->songData->id != id) return previewer->play(SongPreviewer::createPreviewData(id, *row, {}));
        // Data the row already has is handed over again. New data gets the row's callbacks at
        // creation, so `follow` is not needed.
        if (!row->previewData) row->previewData = SongPreviewer::createPreviewData(id, *row, row->callbacks());
        previewer->play(row->previewData);
    };
    SongLoader::instance().loadSong(songData, onLoaded, isSilent);
}

void SongPreviewRow::onClickButtonPausePreview() {
    songStart::pausePreview();
}

void SongPreviewRow::update() {
    const SongPreviewer* previewer = SongPreviewer::instance();
    if (!songData || !previewer || !previewer->checkSongPreviewing(songData->id)) return showPaused();
    // Different data means that the preview was started elsewhere or anew, so the row moves its
    // callbacks over to it.
    if (previewData != previewer->getPreviewData()) follow(previewer->getPreviewData());
    showResumed();
}

PreviewCallbacks SongPreviewRow::callbacks() {
    return {.onResume = [this] { showResumed(); },
            .onPause = [this] { showPaused(); },
            .onBeat = [this] { onPreviewBeat(); },
            .onProgress =
                [this](float fraction) {
                    // Tested at each call, since a row may have no seek bar.
                    if (previewProgress) previewProgress->setProgress(fraction);
                }};
}

void SongPreviewRow::follow(std::shared_ptr<PreviewData> preview) {
    // Leaves the old preview before joining the new one, so that the row never reacts to the beats
    // of both.
    if (previewData) previewData->removeCallbacks(*this);
    previewData = std::move(preview);
    if (previewData) previewData->addCallbacks(*this, callbacks());
}

void SongPreviewRow::showResumed() {
    // `std::exchange` gives the former state, so only the first call after a pause goes on.
    // Otherwise each update would restart the fade below, and the pause sign would never dim.
    if (std::exchange(isPreviewing, true)) return;
    iconPlayPause->showIconPause();
    if (previewProgress) previewProgress->fadeIn();
    imageOnBeat->node().setActive(true);
    imageOnBeat->setAlpha(0);
    tween::kill(*iconPause);
    iconPause->setAlpha(1);
    // The pause sign stays full for 2 seconds, then dims to 0.3 so that the cover shows through.
    tween::fade(iconPause, 0.3f, 0.5f).delay(2);
}

void SongPreviewRow::showPaused() {
    if (!std::exchange(isPreviewing, false)) return;
    iconPlayPause->showIconPlay();
    if (previewProgress) previewProgress->fadeOut();
    imageOnBeat->node().setActive(false);
    // A pause in the middle of a beat would otherwise leave the node enlarged or still moving.
    tween::kill(*zoomOnBeat);
    zoomOnBeat->setScale(1);
}

void SongPreviewRow::onPreviewBeat() {
    zoom();
    flash();
}

// With the default pulse it grows to 1.08 in 0.2 seconds and settles back to 1 in 0.5, which makes
// 0.7 in all. A beat that comes sooner kills the running tween and rises from the scale reached so
// far.
void SongPreviewRow::zoom() {
    tween::kill(*zoomOnBeat);
    tween::scale(*zoomOnBeat, pulse.peak, pulse.riseSeconds).ease(Ease::Linear).onComplete([this] {
        tween::scale(*zoomOnBeat, pulse.rest, pulse.fallSeconds).ease(Ease::OutQuad);
    });
}

// Rises to 0.6 in 0.2 seconds, holds for 0.1 and fades in 0.5. The kill lets a new beat start over
// from the present alpha.
void SongPreviewRow::flash() {
    tween::kill(*imageOnBeat);
    tween::fade(imageOnBeat, 0.6f, 0.2f).onComplete([this] {
        tween::fade(imageOnBeat, 0, 0.5f).delay(0.1f).ease(Ease::Linear);
    });
}
