// What the popup canvas does for a run.
#include "online/challenge/challenge_helper.h"
#include "state/scene_helper.h"
#include "ui/home/songbook.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/popup_gem.h"
#include "ui/run/popup_congrat_first_lap.h"
#include "ui/run/popup_continue_game.h"
#include "ui/run/popup_pause_game.h"
#include "ui/run/popup_result.h"

// A falling ball cannot be paused, so a hop run may end behind another of its popups.
void CanvasGlobal::showPopupContinueGame() {
    canvasExpand->forEach<RunPopup>([](RunPopup& popup) { popup.Close(); });
    open(buildPopupContinueGame);
}

void CanvasGlobal::showPopupPauseGame() {
    open(buildPopupPauseGame);
}

void CanvasGlobal::showPopupPauseGameImmediately() {
    openImmediately(buildPopupPauseGame);
}

void CanvasGlobal::openPopupCongratFirstLap() {
    open(buildPopupCongratFirstLap);
}

void CanvasGlobal::openPopupCongratFirstLapImmediately() {
    openImmediately(buildPopupCongratFirstLap);
}

void CanvasGlobal::showPopupResult() {
    open(buildPopupResult);
}

PopupGem& CanvasGlobal::openPopupGem() {
    return open(buildPopupGem);
}

void CanvasGlobal::recordChallengeRun(const ChallengeRun& run) {
    ChallengeHelper::recordRun(run.songId, run.score, run.completionPercent);
}

void CanvasGlobal::gobackToChallengeScene() {
    Songbook::openChallengeImmediately = true;
    SceneHelper::performSceneTransition(SceneHelper::HOME_SCENE, 0.5f);
}
