/*
 * Keeps waiting dialogs inactive and opens them once the popups can be seen and the run each waits
 * for, if any, is gone.
 */
#include "ui/popups/held_dialogs.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "ui/popups/common_dialog.h"

void HeldDialogs::hold(CommonDialog& dialog, bool popupsHidden) {
    dialog.node().setActive(false);
    held_.push_back({dialog, popupsHidden ? RunForPopups::current() : nullptr});
}

void HeldDialogs::release(bool popupsHidden, bool sceneChanging) {
    if (held_.empty()) return;
    // A run that begins while a message waits hides it too.
    if (popupsHidden) {
        for (Held& held : held_) {
            if (!held.run) held.run = RunForPopups::current();
        }
    }
    if (popupsHidden || sceneChanging) return;

    std::vector<Ref<CommonDialog>> due;
    std::erase_if(held_, [&due](const Held& held) {
        // Destroyed while it waited: dropped without opening.
        if (!held.dialog) return true;
        if (held.run) return false;
        due.push_back(held.dialog);
        return true;
    });
    // Opened only after the list is settled, so an opening that holds another dialog cannot
    // disturb the walk.
    for (const Ref<CommonDialog>& dialog : due) {
        dialog->node().setActive(true);
        dialog->Open();
    }
}
