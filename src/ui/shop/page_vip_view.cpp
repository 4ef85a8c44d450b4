/*
 * Builds the VIP block: the emblem and benefits on top, then the button that sells the membership
 * and the pill that shows its status. Both of the latter are built, and `PageVip::updateUI`
 * activates one of them, depending on the membership.
 */
#include "core/style.h"
#include "ui/shop/page_vip.h"

namespace {

// Translation keys, listed in the order in which the lines appear. A key added here gets its own
// line with a check mark.
constexpr const char* BENEFITS[] = {"vip_no_ads", "vip_more_gems", "vip_continues", "vip_double_daily", "vip_sticker"};

void buildOffer(Node& block) {
    Box& offer = style::row(block, "Offer");
    Box& emblem = style::box(offer, "Emblem").size(176);
    // The rays are given 232 against the emblem's 176.
    style::rays(emblem, 232);
    style::image(emblem, "ImageVip", "ui/vip").size(FILL);

    Box& texts = style::column(offer, "Benefits", 6);
    style::label(texts, "TextTitle", tr("vip_membership"), style::FONT_HEADING, style::GOLD).left().width(FILL);
    for (const char* benefit : BENEFITS) {
        Box& line = style::row(texts, "Benefit", 10);
        style::icon(line, "check", 26, style::GOLD);
        style::note(line, "Label", tr(benefit)).fontSize(24).tint(style::TEXT).left().wrap(2).width(FILL);
    }
}

}  // namespace

PageVip& buildPageVip(Node& parent) {
    Shape& block = style::hero(parent, "PageVip").column(style::GAP);
    // The component must exist before the button below, whose click is bound to it.
    auto& vip = block.node().add<PageVip>();
    buildOffer(block);

    Button& pay = style::coloredButton(block, "ButtonPayGem", style::GOLD, tr("become_vip"));
    pay.padding({32, 0, 16, 0}).onClick(vip, &PageVip::onClickButtonPayGem);
    style::partsOf(pay).label->upper().width(FILL);
    Shape& price = style::pill(pay, "Price");
    style::icon(price, "gem", 36);
    // Starts empty; `PageVip::onCreate` writes the configured price into it.
    vip.textPrice = &style::label(price, "TextPrice", {});
    // The group is the whole button and not just the price pill, so a member sees no way to buy
    // again.
    vip.groupVipPrice = &pay.node();

    Shape& status = style::pill(block, "GroupVipStatus").fill(style::NIGHT.withAlpha(0.4f)).size(FILL, style::TOUCH);
    style::icon(status.gap(12), "crown");
    style::label(status, "TextStatus", tr("vip_status"), style::FONT_BODY, style::GOLD);
    vip.groupVipStatus = &status.node();
    return vip;
}
