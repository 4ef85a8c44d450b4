// The popups of the player's profile, for whichever screen offers them.
#pragma once

namespace profile {

void showPopupProfile();
void openPopupSticker();
void showPopupLogin();
void showPopupInstaLogin();

}  // namespace profile
