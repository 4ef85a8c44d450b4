/*
 * Offers one free magic box for a rewarded ad. The press starts the ad and removes the row, and
 * the reward is handed out by a static function that needs no row.
 */
#include "ui/rewards/ilv_magic_box_sb.h"

#include "services/analytic_helper.h"
#include "state/magic_box_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/ad_offer_row.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/rewarded_ad.h"

void ILvMagicBoxSB::onClickButtonWatchAd() {
    watchRewardedAd("magicbox_free", rewardMagicBox);
    // The row goes right after the ad is requested, without waiting for its outcome.
    node().destroy();
}

void ILvMagicBoxSB::rewardMagicBox() {
    // The claim is stored here with the reward, not at the press.
    MagicBoxHelper::setFreeMagicBoxClaimed();
    rewards::showPopupReceivedMagicBox(tr("thank_for_watching"), 1);
    AnalyticHelper::logEventResourceFlowTypeSource("MagicBox", 1, "WatchVideoAd", "SBMagicBoxFree");
}

ILvMagicBoxSB& buildILvMagicBoxSB(Node& parent) {
    const AdOfferRow offer = buildAdOfferRow(parent, "ItemMagicBox", "icons/magic_box", tr("magic_box"), 1);
    auto& row = offer.panel.add<ILvMagicBoxSB>();
    offer.textHint.setText(tr("des_free_box"));
    offer.buttonWatchAd.onClick(row, &ILvMagicBoxSB::onClickButtonWatchAd);
    return row;
}
