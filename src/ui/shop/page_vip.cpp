/*
 * Sells the membership and switches between the price and the member's status. The price is read
 * once, on creation, and the label, the question, the checks and the charge use that same number.
 * The click checks the balance and asks; the purchase itself happens in `onPurchaseConfirmed`.
 */
#include "ui/shop/page_vip.h"

#include "core/fb_remote_config_helper.h"
#include "core/style.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/vip_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/rewards/gem_check.h"

void PageVip::onCreate() {
    vipPriceGems_ = FBRemoteConfigHelper::getVipPriceGems();
    textPrice->setText(style::number(vipPriceGems_));
}

void PageVip::onEnable() {
    Listening::onEnable();
    // Shows a membership that was gained while the page was disabled.
    updateUI();
}

void PageVip::updateUI() {
    const bool isMember = ClientUser::main().isVipMember();
    groupVipStatus->setActive(isMember);
    groupVipPrice->setActive(!isMember);
}

void PageVip::onClickButtonPayGem() {
    if (!requireGems(vipPriceGems_)) return;
    askYesOrNo(tr("msg_buy_vip_confirm", {{"NUM_GEM", vipPriceGems_}}), boundTo(*this, &PageVip::onPurchaseConfirmed));
}

void PageVip::onPurchaseConfirmed() {
    const ClientUser& user = ClientUser::main();
    // Membership and balance may both have changed while the question was open, so both are
    // checked again. Someone who is a member by now pays nothing.
    if (user.isVipMember()) return updateUI();
    if (!requireGems(vipPriceGems_)) return;

    VIPHelper::setVipSticker(VIPHelper::DEFAULT_VIP_STICKER_ID);
    GemHelper::update(-vipPriceGems_);
    updateUI();
    // Sent after the sticker is set, so that listeners find the new one.
    EventManager::TriggerEvent(UpdateStickerEvent{});
    AnalyticHelper::logEventResourceFlowTypeSink("Gem", vipPriceGems_, "VipPack", "vip_member");
    AnalyticHelper::logEventBuyVipPack("Gem");
    popups::showPrize({}, tr(user.isSignedIn() ? "msg_congrats_vip" : "msg_congrats_vip_sync"), "ui/vip");
}
