#include "ui/popups/dialogs.h"

#include "core/screens.h"
#include "online/parse_cloud.h"

DialogActionListener& showMessage(const Text& message, const Text& title) {
    return Screens::get().showDialogOneButton(title, message, tr("ok"));
}

DialogActionListener& showCallFailure() {
    if (Kelvor::Parse::ParseCloud::instance().reachedBackend()) return Screens::get().showDialogUnknownError();
    return showMessage(tr("msg_connection_fail"));
}

void askYesOrNo(const Text& question, std::function<void()> onYes, const Text& title) {
    Screens::get().showDialogTwoButton(title, question, tr("no"), tr("yes")).setOnButton2Click(std::move(onYes));
}
