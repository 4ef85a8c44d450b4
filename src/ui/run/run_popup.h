// The base of the popups that a run waits for. The back key does nothing to them: only an answer moves the run on.
#pragma once

#include "ui/popups/popup.h"

class RunPopup : public Popup {
public:
    bool onBackPress() override { return false; }

protected:
    // Each of these closes the popup.

    /// The run goes on once the popup has gone.
    void resumeRun();
    void restartRun();
    /// Through the ad gate to the result, or back to the challenge.
    void endRun();
    void goHome();
};
