// The popup of a paused run.
#pragma once

#include "ui/run/run_popup.h"

class PopupPauseGame : public RunPopup {
public:
    void onClickButtonResume() { resumeRun(); }
    void onClickButtonRestart() { restartRun(); }
    void onClickButtonExit();
};

PopupPauseGame& buildPopupPauseGame(Node& parent);
