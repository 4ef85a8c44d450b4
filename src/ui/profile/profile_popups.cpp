/*
 * Opens the popups by handing their builders to the global canvas, so callers need no popup
 * headers.
 */
#include "ui/profile/profile_popups.h"

#include "ui/popups/canvas_global.h"
#include "ui/profile/popup_profile.h"
#include "ui/profile/popup_vip_sticker.h"

void profile::showPopupProfile() {
    CanvasGlobal::instance->open(buildPopupProfile);
}

void profile::openPopupSticker() {
    CanvasGlobal::instance->open(buildPopupVipSticker);
}
