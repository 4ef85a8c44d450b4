#include "ui/run/run_popup.h"

#include "core/events.h"
#include "engine/tween/tween.h"
#include "state/scene_helper.h"

RunPopup::RunPopup() : run_(RunForPopups::current()) {}

void RunPopup::update() {
    if (!run_) Close();
}

void RunPopup::resumeRun() {
    Close([] { EventManager::TriggerEvent(GameEvent::RESUME_GAME); });
}

// A hop run pauses by stopping the time, so every way out but resuming starts it again.
void RunPopup::restartRun() {
    if (run_) run_->letTimeRun();
    Close();
    if (run_) run_->onRestartManually();
    EventManager::TriggerEvent(GameEvent::RESTART_GAME);
}

void RunPopup::endRun() {
    if (run_) run_->letTimeRun();
    Close();
    if (run_) run_->leaveRun();
}

void RunPopup::goHome() {
    if (run_) run_->letTimeRun();
    tween::killAll();
    Close();
    SceneHelper::performSceneTransition(SceneHelper::HOME_SCENE, 1);
}
