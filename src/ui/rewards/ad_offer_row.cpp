/*
 * Builds the row's picture, texts and ad button, and returns references to the parts that the
 * caller still finishes: its component goes on the panel, the hint starts empty, and the button
 * has no click handler yet.
 */
#include "ui/rewards/ad_offer_row.h"

AdOfferRow buildAdOfferRow(Node& parent, std::string name, std::string_view picture, Text title, int amount) {
    Node& panel = style::panel(parent, std::move(name)).minSize(0, 128);
    style::image(panel, "ImagePrize", picture).size(96);
    Box& texts = style::column(panel, "Texts", 6).align(Anchor::Left);
    style::label(texts, "TextTitle", std::move(title)).left();
    Label& hint = style::note(texts, "TextHint", {}).left().wrap(2);
    Button& watch = style::adButton(panel, "ButtonWatchAd", "+" + style::number(amount)).size(144, style::TOUCH);
    return {panel, hint, watch};
}
