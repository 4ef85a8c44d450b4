// The two dialogs that screens need most.
#pragma once

#include <functional>

#include "core/screens.h"
#include "engine/io/translation.h"

/// With an OK button.
DialogActionListener& showMessage(const Text& message, const Text& title = {});
/// Of a call to the backend that failed: that the connection failed, when it did, else that something went wrong.
DialogActionListener& showCallFailure();
/// "No" and the back key only close it.
void askYesOrNo(const Text& question, std::function<void()> onYes, const Text& title = {});
