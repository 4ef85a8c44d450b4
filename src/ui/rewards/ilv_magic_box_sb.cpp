#include "ui/rewards/ilv_magic_box_sb.h"

#include "core/style.h"
#include "services/analytic_helper.h"
#include "state/magic_box_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/rewarded_ad.h"

void ILvMagicBoxSB::onClickButtonWatchAd() {
    watchRewardedAd("magicbox_free", rewardMagicBox);
    node().destroy();
}

void ILvMagicBoxSB::rewardMagicBox() {
    MagicBoxHelper::setFreeMagicBoxClaimed();
    CanvasGlobal::instance->showPopupReceivedMagicBox(tr("thank_for_watching"), 1);
    AnalyticHelper::logEventResourceFlowTypeSource("MagicBox", 1, "WatchVideoAd", "SBMagicBoxFree");
}

ILvMagicBoxSB& buildILvMagicBoxSB(Node& parent) {
    Shape& row = style::panel(parent, "ItemMagicBox").height(128);
    auto& item = row.node().add<ILvMagicBoxSB>();
    style::icon(row, "magic_box", 96);
    Box& texts = style::column(row, "Texts", 4);
    style::label(texts, "TextTitle", tr("magic_box")).left().width(FILL);
    style::note(texts, "TextHint", tr("des_free_box")).left().wrap(2).width(FILL);
    Button& watch = style::adButton(row, "ButtonWatchAd", "+1").size(144, style::TOUCH);
    watch.onClick(item, &ILvMagicBoxSB::onClickButtonWatchAd);
    return item;
}
