/*
 * Opens the popups of a run by handing their builders to the global canvas, through either its
 * normal or its immediate way of opening.
 */
#include "ui/run/run_popups.h"

#include "ui/popups/canvas_global.h"
#include "ui/run/popup_congrat_first_lap.h"
#include "ui/run/popup_continue_game.h"
#include "ui/run/popup_pause_game.h"
#include "ui/run/popup_result.h"

// A falling ball cannot be paused, so a hop run may end behind another of its popups.
void run::showPopupContinueGame() {
    // Runs before the new popup is opened, so the loop cannot reach that one. Popups that do not
    // derive from RunPopup are left open.
    CanvasGlobal::instance->canvasExpand->forEach<RunPopup>([](RunPopup& popup) { popup.Close(); });
    CanvasGlobal::instance->open(buildPopupContinueGame);
}

void run::showPopupPauseGame() {
    CanvasGlobal::instance->open(buildPopupPauseGame);
}

void run::showPopupPauseGameImmediately() {
    CanvasGlobal::instance->openImmediately(buildPopupPauseGame);
}

void run::openPopupCongratFirstLap() {
    CanvasGlobal::instance->open(buildPopupCongratFirstLap);
}

void run::openPopupCongratFirstLapImmediately() {
    CanvasGlobal::instance->openImmediately(buildPopupCongratFirstLap);
}

void run::showPopupResult() {
    CanvasGlobal::instance->open(buildPopupResult);
}
