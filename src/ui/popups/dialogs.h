// The dialogs of the popup canvas, and the two that screens need most.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/screens.h"
#include "engine/io/translation.h"

/// With an OK button.
DialogActionListener& showMessage(const Text& message, const Text& title = {});
/// Of a call to the backend that failed: that the connection failed, when it did, else that something went wrong.
DialogActionListener& showCallFailure();
/// "No" and the back key only close it.
void askYesOrNo(const Text& question, std::function<void()> onYes, const Text& title = {});

namespace popups {

/// An empty title leaves the title line out.
DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button);
DialogActionListener& showDialogTwoButton(const Text& title, const Text& content, const Text& button1,
                                          const Text& button2);
/// A one-button dialog with a shining picture and confetti.
DialogActionListener& showPrize(const Text& title, const Text& content, std::string_view picture);
/// The Cancel button closes the popup itself and then calls onCancel.
std::unique_ptr<DownloadProgress> showPopupDownloadSongProgress(const Text& title, std::function<void()> onCancel);

}  // namespace popups
