// The popups that the rewards open, for whichever screen offers them.
#pragma once

#include <functional>

#include "engine/io/translation.h"

class PopupGem;

namespace rewards {

void openPopupDailyReward();
void showPopupMagicBox();
PopupGem& openPopupGem();

/// Both add what they announce. Confirming the gems counts the gem label up.
void showPopupReceivedGems(const Text& title, int gems, std::function<void()> onConfirm = {});
void showPopupReceivedMagicBox(const Text& title, int amount);

}  // namespace rewards
