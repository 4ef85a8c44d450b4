/*
 * Builds the items that ChallengePrizeUI fills in: the first prize on a line of its own, a table
 * with one band for each prize, and the glowing item. The builders only lay out nodes and hand
 * over pointers; the amounts and ranges are set later through setPrize.
 */
#include "online/challenge/challenge_helper.h"
#include "services/network_picture.h"
#include "ui/challenge/challenge_prize_ui.h"

namespace {

void buildAmounts(ILvChallengePrize& item, float fontSize, float width) {
    item.textGem = &style::iconLabel(item.node(), "TextGem", "gem", {}, fontSize);
    item.textBox = &style::iconLabel(item.node(), "TextBox", "magic_box", {}, fontSize);
    // The width goes to the box that holds both icon and number. A fixed width lines the amounts
    // up from band to band, and FIT lets the first prize's line stay tight.
    for (Label* amount : {item.textGem, item.textBox}) Box::of(*amount->node().parent()).width(width);
}

// The sign on its left is the caller's to draw.
ILvChallengePrize& buildBand(Node& table, std::string name) {
    Node& band = style::panel(table, std::move(name)).fill(Color::clear()).radius(16).height(64).padding(style::GAP, 0);
    auto& item = band.add<ILvChallengePrize>();
    // Must stay the first child: the table's crown and trophies and the glowing item's avatar are
    // placed through child(0).
    style::box(band, "Sign").size(48);
    item.textRange = &style::label(band, "TextRange", {}).left().width(FILL);
    buildAmounts(item, style::FONT_BODY, 96);
    return item;
}

ILvChallengePrize& buildItemGlow(Node& table) {
    ILvChallengePrize& item = buildBand(table, "ItemGlow");
    const Paint light = Paint::horizontal(style::GOLD.withAlpha(0.22f), style::GOLD.withAlpha(0.04f));
    // Hidden until glowItemPrize has a band to replace.
    item.node().get<Shape>()->fill(light).outline(style::GOLD.withAlpha(0.7f)).hidden();
    item.textRange->tint(style::GOLD);
    item.avatar = &style::image(item.node().child(0), "Avatar").cover(24).size(FILL).node().add<NetworkAvatar>();
    return item;
}

}  // namespace

// Sets neither textRange nor avatar, so setPrize skips the range for this item.
ILvChallengePrize& buildItemFirstPrize(Node& parent) {
    Node& line = style::row(parent, "ItemFirstPrize", 12);
    auto& item = line.add<ILvChallengePrize>();
    style::note(line, "Caption", tr("first_prize")).tint(style::TEXT.withAlpha(0.75f));
    buildAmounts(item, 24, FIT);
    return item;
}

void buildPrizeTable(ChallengePrizeUI& prizes, Node& parent) {
    Shape& table = style::panel(parent, "Prizes").padding(8).column(0);
    Box& heading = style::row(table, "Heading").height(48).padding(style::GAP, 0);
    style::caption(heading, "TextHeading", tr("prizes_by_rank"));

    // Counts from 1 for the names and signs, while the prizes count from 0. The items must be
    // added in the order of the prize list, since setPrize and glowItemPrize use the place in
    // listItemPrize as the band: "ItemPrize1" is band 0.
    for (size_t band = 1; band <= ChallengeHelper::listChallengePrize.size(); ++band) {
        ILvChallengePrize& item = buildBand(table, "ItemPrize" + std::to_string(band));
        Node& sign = item.node().child(0);
        if (band == 1) {
            style::icon(sign, "crown", 44);
        } else {
            // The trophies shrink by 4 with each band: 36 for the second, 32 for the third.
            style::icon(sign, "trophy", 44 - 4 * float(band), style::QUIET);
        }
        prizes.listItemPrize.push_back(&item);
    }
    // Belongs to the same table as the bands, because glowItemPrize gives it a band's sibling
    // index. The heading takes part in that order too, so a sibling index is not a band number.
    prizes.itemGlow = &buildItemGlow(table);
}
