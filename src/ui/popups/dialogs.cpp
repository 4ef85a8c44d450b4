/*
 * Short calls that put up a dialog or popup, fill it in and return something to steer it by. Plain
 * messages go through `openDialog`, which may hold them back, while the prize and the download
 * popup open at once. A returned listener is part of its dialog, so set its actions right after
 * the call and do not keep the reference.
 */
#include "ui/popups/dialogs.h"

#include "core/screens.h"
#include "core/sound_effect.h"
#include "online/parse_cloud.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/common_dialog.h"
#include "ui/popups/popup_download_song_progress.h"

namespace {

// Steers the download popup from outside. The popup may go first, for instance when the player
// cancels, so each call checks the reference and does nothing once it is empty.
class DownloadPopupHandle : public DownloadProgress {
public:
    explicit DownloadPopupHandle(PopupDownloadSongProgress& popup) : popup_(popup) {}

    void setProgress(float fraction) override {
        if (popup_) popup_->setProgress(fraction);
    }

    void setShown(bool shown) override {
        if (popup_) popup_->setShown(shown);
    }

    void close() override {
        // Only a popup that is active closes with its animation; a hidden one is destroyed
        // directly.
        if (popup_ && popup_->node().isActive()) return popup_->Close();
        destroy();
    }

    void destroy() override {
        if (!popup_) return;
        // Takes the dim layer off the screen together with the card.
        popup_->setShown(false);
        popup_->node().destroy();
    }

private:
    Ref<PopupDownloadSongProgress> popup_;
};

}  // namespace

DialogActionListener& showMessage(const Text& message, const Text& title) {
    return Screens::get().showDialogOneButton(title, message, tr("ok"));
}

DialogActionListener& showCallFailure() {
    if (Kelvor::Parse::ParseCloud::instance().reachedBackend()) return Screens::get().showDialogUnknownError();
    return showMessage(tr("msg_connection_fail"));
}

void askYesOrNo(const Text& question, std::function<void()> onYes, const Text& title) {
    // The order of the texts matters: "yes" comes last to be button 2, the one that runs `onYes`.
    Screens::get().showDialogTwoButton(title, question, tr("no"), tr("yes")).setOnButton2Click(std::move(onYes));
}

namespace popups {

DialogActionListener& showPrize(const Text& title, const Text& content, std::string_view picture) {
    CommonDialog& dialog = CanvasGlobal::instance->open(buildDialogOneButton);
    dialog.setText(title, content, tr("ok"));
    dialog.setPrize(picture);
    playSound("reward");
    return dialog.listener;
}

DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button) {
    CommonDialog& dialog = CanvasGlobal::instance->openDialog(buildDialogOneButton);
    dialog.setText(title, content, button);
    return dialog.listener;
}

DialogActionListener& showDialogTwoButton(const Text& title, const Text& content, const Text& button1,
                                          const Text& button2) {
    CommonDialog& dialog = CanvasGlobal::instance->openDialog(buildDialogTwoButton);
    dialog.setText(title, content, button1, button2);
    return dialog.listener;
}

std::unique_ptr<DownloadProgress> showPopupDownloadSongProgress(const Text& title, std::function<void()> onCancel) {
    PopupDownloadSongProgress& popup = CanvasGlobal::instance->open(buildPopupDownloadSongProgress);
    popup.setTitle(title);
    popup.onCancel = std::move(onCancel);
    // Dropping the handle does not close the popup; the owner calls `close` or `destroy` for that.
    return std::make_unique<DownloadPopupHandle>(popup);
}

}  // namespace popups
