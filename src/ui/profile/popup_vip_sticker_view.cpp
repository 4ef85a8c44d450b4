/*
 * Builds the sticker popup and its rows, and wires the pointers their components use. The popup is
 * built with an empty list, which PopupVipSticker::onCreate fills through buildILvSticker.
 */
#include "ui/profile/popup_vip_sticker.h"

ILvSticker& buildILvSticker(Node& parent) {
    Shape& row = style::panel(parent, "Sticker").fill(style::NIGHT.withAlpha(0.45f)).height(104).gap(style::MARGIN);
    auto& item = row.node().add<ILvSticker>();
    style::pressable(row).onClick(item, &ILvSticker::onSelectSticker);
    item.imageSticker = &style::image(row, "ImageSticker").size(80);
    item.textName = &style::label(row, "TextName", {}, 30).upper().left().width(FILL);

    Shape& focus = style::shape(row, "GroupFocus", Color::clear(), style::RADIUS).outline(style::MINT, 3).floating();
    style::icon(focus, "check", 40, style::MINT).at(Anchor::Right, {-style::MARGIN, 0});
    // Outline and tick hang under this one node, so a single setActive switches both.
    item.groupFocus = &focus.node();
    return item;
}

PopupVipSticker& buildPopupVipSticker(Node& parent) {
    Node& card = style::card(parent, "PopupVipSticker");
    auto& popup = card.add<PopupVipSticker>();
    style::title(card, "TextTitle", tr("choose_sticker"));
    // onCreate dereferences this node, so it must run after the wiring here.
    popup.listLayout = &style::column(card, "Stickers", 8).node();
    makeDismissible(popup);
    return popup;
}
