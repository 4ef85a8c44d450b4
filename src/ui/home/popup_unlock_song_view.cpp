/*
 * Builds the popup for a locked song, with its cover under a lock badge, its title, a text on the
 * level to reach, and buttons to unlock it for gems or to try it once. Title and level text are
 * left empty here and are reached later through the popup's pointers.
 */
#include "ui/home/popup_unlock_song.h"

Image& buildLockedCover(Popup& popup) {
    style::closeButton(popup.node()).onClick([&popup] { popup.Close(); });
    Image& cover = style::image(popup.node(), "SongCover").cover(32).size(200);
    Shape& lock = style::shape(cover, "Lock", style::LINE, ROUND).outline(style::CARD, 4).size(72);
    style::icon(lock.floating(Anchor::BottomRight, {16, -16}), "lock", 36);
    return cover;
}

PopupUnlockSong& buildPopupUnlockSong(Node& parent) {
    Node& card = style::card(parent, "PopupUnlockSong");
    auto& popup = card.add<PopupUnlockSong>();
    popup.hideOnTouchOut = true;
    // Built before the texts, because the order of adding is the order in the card.
    popup.songCover = &buildLockedCover(popup);
    Box& texts = style::column(card, "Texts", 8).margin({.bottom = 8});
    popup.textSongTitle = &style::title(texts, "TextSongTitle", {});
    popup.textReachLevel = &style::paragraph(texts, "TextReachLevel", {}).tint(style::QUIET);

    Button& unlock = style::primaryButton(card, "ButtonUnlock", tr("unlock_now"));
    unlock.onClick(popup, &PopupUnlockSong::onClickButtonUnlock);
    style::icon(unlock, "gem");
    // The label is made from the popup's own constant, so a change of UNLOCK_PRICE shows here too.
    style::label(unlock, "TextPrice", std::to_string(PopupUnlockSong::UNLOCK_PRICE), 30, style::NIGHT);
    style::adButton(card, "ButtonTry", tr("try_once")).onClick(popup, &PopupUnlockSong::onClickButtonTry);
    return popup;
}
