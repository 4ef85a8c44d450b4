#include "ui/popups/canvas_global.h"

#include <ranges>

#include "core/sound_effect.h"
#include "services/push_helper.h"
#include "state/gem_helper.h"
#include "state/magic_box_helper.h"
#include "ui/popups/common_dialog.h"
#include "ui/popups/popup_download_song_progress.h"
#include "ui/rewards/ui_gem_director.h"

namespace {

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
        if (popup_ && popup_->node().isActive()) return popup_->Close();
        destroy();
    }

    void destroy() override {
        if (!popup_) return;
        popup_->setShown(false);
        popup_->node().destroy();
    }

private:
    Ref<PopupDownloadSongProgress> popup_;
};

}  // namespace

void CanvasGlobal::onCreate() {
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
    CommonDialog& dialog = instantiate(build, *canvasExpand);
    heldDialogs_.hold(dialog, popupsHidden);
    return dialog;
}

DialogActionListener& CanvasGlobal::showPrize(const Text& title, const Text& content, std::string_view picture) {
    CommonDialog& dialog = open(buildDialogOneButton);
    dialog.setText(title, content, tr("ok"));
    dialog.setPrize(picture);
    playSound("reward");
    return dialog.listener;
}

void CanvasGlobal::showPopupReceivedGems(const Text& title, int gems, std::function<void()> onConfirm) {
    const int before = GemHelper::gems();
    GemHelper::update(gems);
    showPrize(title, tr("received_gems", {{"NUM_GEM", style::number(gems)}}), "ui/gem_pile_3")
        .setOnButton1Click([before, onConfirm = std::move(onConfirm)] {
            if (UiGemDirector::instance) UiGemDirector::instance->countFrom(before);
            notify(onConfirm);
        });
}

void CanvasGlobal::showPopupReceivedMagicBox(const Text& title, int amount) {
    MagicBoxHelper::updateToATTL(amount);
    showPrize(title, tr("received_magicbox", {{"NUM_BOX", style::number(amount)}}), "ui/magic_box_closed");
}

DialogActionListener& CanvasGlobal::showDialogOneButton(const Text& title, const Text& content, const Text& button) {
    CommonDialog& dialog = openDialog(buildDialogOneButton);
    dialog.setText(title, content, button);
    return dialog.listener;
}

DialogActionListener& CanvasGlobal::showDialogTwoButton(const Text& title, const Text& content, const Text& button1,
                                                        const Text& button2) {
    CommonDialog& dialog = openDialog(buildDialogTwoButton);
    dialog.setText(title, content, button1, button2);
    return dialog.listener;
}

std::unique_ptr<DownloadProgress> CanvasGlobal::showPopupDownloadSongProgress(const Text& title,
                                                                              std::function<void()> onCancel) {
    PopupDownloadSongProgress& popup = open(buildPopupDownloadSongProgress);
    popup.setTitle(title);
    popup.onCancel = std::move(onCancel);
    return std::make_unique<DownloadPopupHandle>(popup);
}

void CanvasGlobal::showIndicator(const Text& msg) {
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
    if (alpha < groupSceneTransition->alpha()) groupSceneTransition->takesTouches = false;
    groupSceneTransition->setAlpha(alpha);
}

void CanvasGlobal::hideSceneTransition() {
    groupSceneTransition->hidden();
}

void CanvasGlobal::setPopupCanvasActive(bool active) {
    canvasExpand->setActive(active);
}

void CanvasGlobal::refreshGemLabels() {
    UiGemDirector::updateAllInstance();
}

Popup* CanvasGlobal::topPopup() const {
    for (const Node* child : canvasExpand->children() | std::views::reverse) {
        if (auto* popup = child->get<Popup>(); popup && child->isActive()) return popup;
    }
    return nullptr;
}
