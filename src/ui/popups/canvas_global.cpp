/*
 * Switches the shared canvas's popups, busy overlay and scene fade on and off. A dialog opens at
 * once only while the popup canvas is active and no fade is shown. Otherwise it is built, held
 * inactive, and opened by a later `update`.
 */
#include "ui/popups/canvas_global.h"

#include <ranges>

#include "services/push_helper.h"
#include "ui/popups/common_dialog.h"
#include "ui/popups/popup.h"

void CanvasGlobal::onCreate() {
    // A second canvas removes itself and leaves `instance` on the first.
    if (instance) return node().destroy();
    instance = this;
}

void CanvasGlobal::onStart() {
    PushHelper::startUp();
}

void CanvasGlobal::update() {
    heldDialogs_.release(!canvasExpand->isActiveSelf(), groupSceneTransition->node().isActiveSelf());
}

CommonDialog& CanvasGlobal::openDialog(CommonDialog& (*build)(Node& parent)) {
    const bool popupsHidden = !canvasExpand->isActiveSelf();
    if (!popupsHidden && !groupSceneTransition->node().isActiveSelf()) return open(build);
    // Built even when it must wait, so the caller gets a real dialog to fill in.
    CommonDialog& dialog = instantiate(build, *canvasExpand);
    heldDialogs_.hold(dialog, popupsHidden);
    return dialog;
}

void CanvasGlobal::showIndicator(const Text& msg) {
    // The indicator shares the canvas with the popups, so it has to move in front of those opened
    // since.
    indicator->setActive(true).moveToLast();
    textIndicator->setText(msg);
}

void CanvasGlobal::hideIndicator() {
    indicator->setActive(false);
}

void CanvasGlobal::showSceneTransition() {
    groupSceneTransition->shown(true).setAlpha(0);
    groupSceneTransition->takesTouches = true;
}

// The new scene can be pressed as soon as it begins to show.
void CanvasGlobal::setSceneTransitionAlpha(float alpha) {
    // Compared before the new value is stored: 1 to 0.9 lets touches through, a rise from 0 does
    // not.
    if (alpha < groupSceneTransition->alpha()) groupSceneTransition->takesTouches = false;
    groupSceneTransition->setAlpha(alpha);
}

void CanvasGlobal::hideSceneTransition() {
    groupSceneTransition->hidden();
}

void CanvasGlobal::setPopupCanvasActive(bool active) {
    canvasExpand->setActive(active);
}

Popup* CanvasGlobal::topPopup() const {
    // Later children lie on top, so the search runs from the end.
    for (const Node* child : canvasExpand->children() | std::views::reverse) {
        if (auto* popup = child->get<Popup>(); popup && child->isActive()) return popup;
    }
    return nullptr;
}
