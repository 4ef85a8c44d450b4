/*
 * Compares the balance with a price and reports a shortage by sound and message. No gems are taken
 * here; paying is left to the caller.
 */
#include "ui/rewards/gem_check.h"

#include "core/sound_effect.h"
#include "platform/toast.h"
#include "state/gem_helper.h"
#include "ui/popups/dialogs.h"

namespace {

bool checkBalance(int price, void (*tell)(const Text&)) {
    // A balance equal to the price is enough, and a free item passes without a look at the
    // balance.
    if (price == 0 || GemHelper::gems() >= price) return true;
    playSound("denied");
    tell(tr("not_enough_gems"));
    return false;
}

}  // namespace

bool requireGems(int price) {
    return checkBalance(price, [](const Text& message) { toast::show(message); });
}

bool requireGemsOrExplain(int price) {
    return checkBalance(price, [](const Text& message) { showMessage(message); });
}
