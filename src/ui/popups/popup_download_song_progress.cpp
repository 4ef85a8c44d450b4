/*
 * Builds the download popup, shows its progress, and on Cancel closes it and tells the owner.
 */
#include "ui/popups/popup_download_song_progress.h"

void PopupDownloadSongProgress::setProgress(float fraction) {
    progressBar->setValue(fraction);
    // Reads the value back from the bar so that both agree. The cast cuts off the fraction: 0.996
    // shows as 99%.
    textPercent->setText(std::to_string(int(progressBar->value() * 100)) + "%");
}

void PopupDownloadSongProgress::onClickButtonCancel() {
    Close();
    // `onCancel` finds the popup already closing, and is emptied first so that another press
    // cannot repeat it.
    notify(std::exchange(onCancel, {}));
}

PopupDownloadSongProgress& buildPopupDownloadSongProgress(Node& parent) {
    Node& card = style::card(parent, "PopupDownloadSongProgress");
    auto& popup = card.add<PopupDownloadSongProgress>();
    popup.closeSound = {};
    style::caption(card, "TextLoading", tr("loading"));
    popup.textSongTitle = &style::title(card, "TextSongTitle", {});
    popup.progressBar = &style::progressBar(card, "ProgressBar");
    popup.textPercent = &style::label(card, "TextPercent", "0%", style::FONT_HEADING, style::MINT);
    style::button(card, "ButtonCancel", tr("cancel"))
        .width(320)
        .onClick(popup, &PopupDownloadSongProgress::onClickButtonCancel);
    return popup;
}
