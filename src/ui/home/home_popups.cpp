// What the popup canvas does for the home screen.
#include "ui/home/panel_expand.h"
#include "ui/home/popup_unlock_song.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"

void CanvasGlobal::showPopupUnlockSong(const SongRef& song) {
    open(buildPopupUnlockSong).setSongData(song);
}

void CanvasGlobal::openPanelExpand(const SongRef& song) {
    open(buildPanelExpand).setSongData(song);
}

void CanvasGlobal::reloadSongList() {
    Songbook::reloadSongList();
}
