// Asks, at the third star, whether to play on. It can remember the answer for all later runs.
#pragma once

#include "gameplay/run/first_lap_choice.h"
#include "ui/run/run_popup.h"

class PopupCongratFirstLap : public RunPopup {
public:
    void onClickButtonContinue();
    void onClickButtonNoThank();

    void onCreate() override;

    Node* groupDontShowAgain = nullptr;
    Toggle* toggleDontShowAgain = nullptr;

private:
    void rememberIfAsked(CompleteFirstLapChoice choice) const;
};

PopupCongratFirstLap& buildPopupCongratFirstLap(Node& parent);
