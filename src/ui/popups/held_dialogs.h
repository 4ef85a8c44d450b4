// Messages raised while the player cannot see the popups: they wait, built but hidden, and open once the player can.
#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "gameplay/run/run_for_popups.h"

class CommonDialog;

class HeldDialogs {
public:
    /// Hides the dialog until `release` finds the popups seen. One raised while a run hides the popups waits for the
    /// run's end, so that it opens on the next screen and not under what that screen opens.
    void hold(CommonDialog& dialog, bool popupsHidden);
    /// Opens, in the order they were raised, those whose wait is over. Called every frame.
    void release(bool popupsHidden, bool sceneChanging);

private:
    struct Held {
        Ref<CommonDialog> dialog;
        Ref<RunForPopups> run;  // the run it waits for, if any
    };

    std::vector<Held> held_;
};
