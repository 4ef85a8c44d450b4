// Shows how far the download of a song has come, and lets the player give it up.
#pragma once

#include "ui/popups/popup.h"

class PopupDownloadSongProgress : public Popup {
public:
    void setTitle(const Text& title) { textSongTitle->setText(title); }
    void setProgress(float fraction);

    void onClickButtonCancel();
    bool onBackPress() override { return false; }

    Label* textSongTitle = nullptr;
    ProgressBar* progressBar = nullptr;
    Label* textPercent = nullptr;
    std::function<void()> onCancel;
};

PopupDownloadSongProgress& buildPopupDownloadSongProgress(Node& parent);
