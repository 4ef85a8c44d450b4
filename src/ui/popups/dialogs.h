// The two dialogs that screens need most.
#pragma once

#include <functional>

#include "core/screens.h"
#include "engine/io/translation.h"

/// With an OK button.
DialogActionListener& showMessage(const Text& message, const Text& title = {});
/// "No" and the back key only close it.
void askYesOrNo(const Text& question, std::function<void()> onYes, const Text& title = {});
