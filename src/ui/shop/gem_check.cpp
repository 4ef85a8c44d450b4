/*
 * Compares a price with the balance without spending anything; a balance equal to the price
 * passes.
 */
#include "ui/shop/gem_check.h"

#include "core/sound_effect.h"
#include "platform/toast.h"
#include "state/gem_helper.h"

bool checkEnoughGems(int price) {
    if (GemHelper::gems() >= price) return true;
    playSound("denied");
    toast::show(tr("not_enough_gems"));
    return false;
}
