// What the popup canvas does for the rewards.
#include "ui/popups/canvas_global.h"
#include "ui/rewards/popup_daily_reward.h"
#include "ui/rewards/popup_magic_box.h"

void CanvasGlobal::openPopupDailyReward() {
    open(buildPopupDailyReward);
}

void CanvasGlobal::showPopupMagicBox() {
    open(buildPopupMagicBox);
}
