/*
 * Runs a shop row from its offer to the unlocked entry. `setOffer` fills the row, and
 * `updateUIStatus` picks the button to show and claims the family's focus if the entry is the
 * current one. A gem purchase goes through a question and a second check before it pays, while an
 * ad hands the entry over directly; both end in `onUnlocked`. The row needs its face, buttons and
 * focus wired before any of this, and `PageShop::instance` for scrolling, counting and confetti.
 */
#include "ui/shop/ilv_cosmetic.h"

#include "core/sound_effect.h"
#include "engine/tween/tween.h"
#include "services/analytic_helper.h"
#include "state/gem_helper.h"
#include "ui/popups/confetti.h"
#include "ui/popups/dialogs.h"
#include "ui/rewards/gem_check.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/shop/page_shop.h"

void CosmeticFace::show(const Cosmetic& cosmetic) const {
    image->setPicture(cosmetic.picture);
    if (textName) textName->setText(cosmetic.name);
    if (textDescription) textDescription->setText(cosmetic.description);
}

void ILvCosmetic::setOffer(Offer offer) {
    offer_ = std::move(offer);
    face.show(offer_.cosmetic);
    textPrice->setText(style::number(offer_.price));
    updateUIStatus();
}

// Shows exactly one of the three buttons. A price of 0 counts as usable even if the entry is not
// owned; otherwise `isTypeAd` decides between ad and gems. A row that is no longer current does
// nothing about the focus: the new current row takes it away.
void ILvCosmetic::updateUIStatus() {
    const bool usable = isUsable();
    buttonSelect->shown(usable);
    buttonWatchAd->shown(!usable && offer_.isTypeAd);
    buttonGem->shown(!usable && !offer_.isTypeAd);
    if (isCurrent()) switchToFocus();
}

void ILvCosmetic::switchToFocus() {
    // Without this, each refresh of the current row would replay the animation.
    if (focus->currentItem.get() == this) return;
    // The first placement has no former row, so nothing is restored and the picture does not
    // bounce.
    if (focus->currentItem) {
        focus->currentItem->groupNormal->setActive(true);
        Node& picture = focus->face.image->node();
        // A tween left from an earlier switch would fight the new scale.
        tween::kill(picture);
        tween::scale(picture.setScale(0.8f), 1, 0.35f).ease(Ease::OutBack);
    }
    focus->currentItem = this;
    focus->face.show(offer_.cosmetic);
    focus->node().setParent(node());
    focus->node().setActive(true);
    groupNormal->setActive(false);
}

void ILvCosmetic::onClickButtonSelect() {
    select();
    updateUIStatus();
}

void ILvCosmetic::onClickButtonPurchaseGem() {
    if (!checkBalance()) return;
    const Text question = tr("purchase_gems", {{"NUM_GEM", offer_.price}});
    askYesOrNo(question, boundTo(*this, &ILvCosmetic::onPurchaseConfirmed), offer_.cosmetic.name);
}

bool ILvCosmetic::checkBalance() const {
    if (requireGems(offer_.price)) return true;
    PageShop::instance->scrollToCategoryGem();
    return false;
}

// An answer of the backend may have changed the balance or brought the entry while the question was open.
void ILvCosmetic::onPurchaseConfirmed() {
    // Selects the entry instead of charging for something the player can already use.
    if (isUsable()) return onClickButtonSelect();
    if (!checkBalance()) return;
    // Must be read before `buy` changes the balance, as the gem label counts from this number.
    const int before = GemHelper::gems();
    buy(offer_.price);
    PageShop::instance->updateUiGem(before);
    onUnlocked();
    AnalyticHelper::logEventResourceFlowTypeSink("Gem", offer_.price, offer_.itemType, offer_.itemId);
}

void ILvCosmetic::buy(int price) const {
    GemHelper::updateToATTL(-price);
    setOwnedAndSetCurrent();
}

void ILvCosmetic::onClickButtonWatchAd() {
    if (requireRewardedAdOrExplain()) watchRewardedAd(offer_.adPlacement, boundTo(*this, &ILvCosmetic::onAdWatched));
}

void ILvCosmetic::onAdWatched() {
    setOwnedAndSetCurrent();
    onUnlocked();
}

void ILvCosmetic::onUnlocked() {
    updateUIStatus();
    logUnlock();
    playSound("purchase");
    burstConfetti(PageShop::instance->node(), node().position());
}
