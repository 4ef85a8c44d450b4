/*
 * These versions open nothing: the dialogs hand back one shared listener, whose actions nothing
 * here calls, and the download popup is a handle whose methods do nothing.
 */
#include "core/screens.h"

DialogActionListener& Screens::showDialogOneButton(const Text&, const Text&, const Text&) {
    return unheard_;
}

DialogActionListener& Screens::showDialogTwoButton(const Text&, const Text&, const Text&, const Text&) {
    return unheard_;
}

DialogActionListener& Screens::showDialogUnknownError() {
    return showDialogOneButton({}, tr("msg_unknown_error"), tr("ok"));
}

std::unique_ptr<DownloadProgress> Screens::showPopupDownloadSongProgress(const Text&, std::function<void()>) {
    return std::make_unique<DownloadProgress>();
}
