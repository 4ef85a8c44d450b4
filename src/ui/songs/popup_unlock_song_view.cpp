/*
 * Builds the popup for a locked song in two steps. `buildUnlockOffer` fills a card for any `Popup`
 * and hands back the parts that its caller must fill or wire; `buildPopupUnlockSong` stores these
 * in its fields, binds the unlock button and adds the one for an ad.
 */
#include "ui/songs/popup_unlock_song.h"

// Title and condition start empty and the unlock button has no click handler yet: all three are
// left to the caller. The price is only displayed here, so the caller must charge the same amount.
UnlockOffer buildUnlockOffer(Popup& popup, int price) {
    Node& card = popup.node();
    makeDismissible(popup);
    Image& cover = style::image(card, "SongCover").cover(32).size(200);
    Shape& lock = style::shape(cover, "Lock", style::LINE, ROUND).outline(style::CARD, 4).size(72);
    style::icon(lock.floating(Anchor::BottomRight, {16, -16}), "lock", 36);

    Box& texts = style::column(card, "Texts", 8).margin({.bottom = 8});
    Label& title = style::title(texts, "TextSongTitle", {});
    Label& condition = style::paragraph(texts, "TextCondition", {}).tint(style::QUIET);

    Button& unlock = style::primaryButton(card, "ButtonUnlock", tr("unlock_now"));
    style::icon(unlock, "gem");
    style::label(unlock, "TextPrice", std::to_string(price), 30, style::NIGHT);
    return {cover, title, condition, unlock};
}

PopupUnlockSong& buildPopupUnlockSong(Node& parent) {
    Node& card = style::card(parent, "PopupUnlockSong");
    auto& popup = card.add<PopupUnlockSong>();
    const UnlockOffer offer = buildUnlockOffer(popup, PopupUnlockSong::UNLOCK_PRICE);
    // These pointers stay valid after `offer` goes out of scope, since it holds references to
    // widgets in the card.
    popup.songCover = &offer.songCover;
    popup.textSongTitle = &offer.textSongTitle;
    popup.textReachLevel = &offer.textCondition;
    offer.buttonUnlock.onClick(popup, &PopupUnlockSong::onClickButtonUnlock);
    style::adButton(card, "ButtonTry", tr("try_once")).onClick(popup, &PopupUnlockSong::onClickButtonTry);
    return popup;
}
