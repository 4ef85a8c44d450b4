/*
 * Fills in a message dialog and runs its listener's actions, moving each out before the call so
 * that it cannot run twice.
 */
#include "ui/popups/common_dialog.h"

void CommonDialog::setText(const Text& title, const Text& content, const Text& button1, const Text& button2) {
    textTitle->shown(!title.empty()).setText(title);
    textContent->setText(content);
    textButtonLeft->upper().setText(button1);
    if (textButtonRight) textButtonRight->upper().setText(button2);
}

void CommonDialog::answer(std::function<void()>& action) {
    if (isClosing()) return;
    // Before `Close`, so the button's action runs ahead of `closedAction`.
    notify(std::exchange(action, {}));
    Close();
}

void CommonDialog::onPreClosed() {
    notify(std::exchange(listener.closedAction, {}));
}

// A dialog opened without animation closes without `onPreClosed`.
void CommonDialog::onDestroy() {
    Popup::onDestroy();
    // Finds nothing to run if `onPreClosed` came first.
    notify(std::exchange(listener.closedAction, {}));
}
