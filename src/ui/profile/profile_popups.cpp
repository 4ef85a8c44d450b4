// What the popup canvas does for the profile.
#include "ui/popups/canvas_global.h"
#include "ui/profile/popup_profile.h"
#include "ui/profile/popup_vip_sticker.h"

void CanvasGlobal::showPopupProfile() {
    open(buildPopupProfile);
}

void CanvasGlobal::openPopupSticker() {
    open(buildPopupVipSticker);
}
