/*
 * Opens the expanded panel and hands it the song.
 */
#include "ui/home/home_popups.h"

#include "ui/home/panel_expand.h"
#include "ui/popups/canvas_global.h"

void home::openPanelExpand(const SongRef& song) {
    CanvasGlobal::instance->open(buildPanelExpand).setSongData(song);
}
