/*
 * Builds the popup that shows a player short of gems the balance and a row for earning free ones.
 * The popup keeps pointers to the balance label and to the column of rows, which the "FadeIn"
 * state uses to slide the rows in just after the popup starts to appear.
 */
#include "ui/rewards/popup_gem.h"

#include "engine/tween/tween.h"
#include "ui/rewards/ilv_gem_free.h"
#include "ui/rewards/ui_gem_director.h"

void PopupGem::keepVerticalLayoutAtZeroPoint() {
    tween::moveLocalY(*listItemLayout, 0, 0.65f);
}

PopupGem& buildPopupGem(Node& parent) {
    Node& card = style::card(parent, "PopupGem").padding({style::MARGIN, 48, style::MARGIN, 32});
    auto& popup = card.add<PopupGem>();
    style::title(card, "TextTitle", tr("not_enough_gems"));

    Box& prize = style::box(card, "Prize").height(200);
    style::rays(prize, 360, style::ROSE);
    style::image(prize, "ImageGems", "ui/gem_pile_4").size(200);
    popup.uiGemDirector = &buildUiGemDirector(card);
    popup.uiGemDirector->node().get<Shape>()->fill(style::NIGHT.withAlpha(0.6f));

    // Starts 24 below its place, the distance that keepVerticalLayoutAtZeroPoint then covers in
    // 0.65 seconds.
    popup.listItemLayout = &style::column(card, "ListItemLayout").node().setLocalY(-24);
    buildILvGemFree(*popup.listItemLayout).node().get<Shape>()->fill(style::NIGHT.withAlpha(0.6f));
    popup.animator().state("FadeIn").event(0.05f, boundTo(popup, &PopupGem::keepVerticalLayoutAtZeroPoint));

    makeDismissible(popup);
    return popup;
}
