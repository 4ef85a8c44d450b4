// The base of the popups that a run waits for. The back key does nothing to them: only an answer moves the run on.
#pragma once

#include "gameplay/run/run_for_popups.h"
#include "ui/popups/popup.h"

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

    /// The run of the scene that it was opened in, as far as a popup may reach into it.
    Ref<RunForPopups> run_;
};
