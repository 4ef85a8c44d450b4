// The base of the popups that a run waits for. The back key does nothing to them: only an answer moves the run on.
#pragma once

#include "ui/popups/popup.h"

class GameController;

class RunPopup : public Popup {
public:
    RunPopup();

    bool onBackPress() override { return false; }
    /// Closes it if its run has gone: the popup canvas outlives the scene.
    void update() override;

protected:
    // Each of these closes the popup.

    /// The run goes on once the popup has gone.
    void resumeRun();
    void restartRun();
    /// Through the ad gate to the result, or back to the challenge.
    void endRun();
    void goHome();

    Ref<GameController> game_;
};
