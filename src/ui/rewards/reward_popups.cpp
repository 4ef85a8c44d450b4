/*
 * Opens the reward popups on the global canvas and announces gems and boxes that were received.
 * The two announcing functions add the amount before they show anything, so the player has it even
 * if the popup is never confirmed.
 */
#include "ui/rewards/reward_popups.h"

#include "core/style.h"
#include "state/gem_helper.h"
#include "state/magic_box_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/rewards/popup_daily_reward.h"
#include "ui/rewards/popup_gem.h"
#include "ui/rewards/popup_magic_box.h"
#include "ui/rewards/ui_gem_director.h"

namespace rewards {

void openPopupDailyReward() {
    CanvasGlobal::instance->open(buildPopupDailyReward);
}

void showPopupMagicBox() {
    CanvasGlobal::instance->open(buildPopupMagicBox);
}

PopupGem& openPopupGem() {
    return CanvasGlobal::instance->open(buildPopupGem);
}

void showPopupReceivedGems(const Text& title, int gems, std::function<void()> onConfirm) {
    // Read before the update, to give the count-up its start: with 120 gems and 50 received, the
    // label later runs from 120 to 170.
    const int before = GemHelper::gems();
    GemHelper::update(gems);
    popups::showPrize(title, tr("received_gems", {{"NUM_GEM", style::number(gems)}}), "ui/gem_pile_3")
        .setOnButton1Click([before, onConfirm = std::move(onConfirm)] {
            // Looked up at the click, not at opening, because the label in front may have changed
            // or gone by then.
            if (UiGemDirector::instance) UiGemDirector::instance->countFrom(before);
            notify(onConfirm);
        });
}

void showPopupReceivedMagicBox(const Text& title, int amount) {
    MagicBoxHelper::updateToATTL(amount);
    popups::showPrize(title, tr("received_magicbox", {{"NUM_BOX", style::number(amount)}}), "ui/magic_box_closed");
}

}  // namespace rewards
