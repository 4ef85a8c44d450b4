/*
 * Lays out the prize popup as a card with the trophy, texts, two reward tiles and the buttons.
 * Season, ranking and amounts start empty and are filled by setChallengeData.
 */
#include "ui/challenge/popup_claim_challenge_prize.h"

namespace {

// Returns the amount's label, the only part of the tile that changes later. The delay staggers the
// pictures: gems pop in at 0.25 and the magic box at 0.4.
Label& buildReward(Node& parent, std::string name, std::string_view picture, float delay) {
    Shape& tile = style::panel(parent, name + "Group").fill(style::NIGHT.withAlpha(0.45f)).column(0);
    style::popIn(style::image(tile, "Picture", picture).size(128), delay);
    return style::label(tile, std::move(name), {}, style::FONT_TITLE);
}

}  // namespace

PopupClaimChallengePrize& buildPopupClaimChallengePrize(Node& parent) {
    Node& card = style::card(parent, "PopupClaimChallengePrize");
    auto& popup = card.add<PopupClaimChallengePrize>();

    Box& picture = style::box(card, "Picture").height(200);
    style::rays(picture, 420);
    style::image(picture, "Trophy", "ui/trophy").size(220);

    Box& texts = style::column(card, "Texts", 8);
    style::caption(texts, "TextEnded", tr("season_ended"), style::GOLD);
    popup.textSeason = &style::title(texts, "TextSeason", {});
    popup.textRanking = &style::paragraph(texts, "TextRanking", {});

    Box& rewards = style::row(card, "Rewards").margin({.bottom = 8});
    popup.textGem = &buildReward(rewards, "TextGem", "ui/gem_pile_3", 0.25f);
    popup.textMagicBox = &buildReward(rewards, "TextMagicBox", "ui/magic_box_closed", 0.4f);

    Box& buttons = style::column(card, "Buttons");
    style::primaryButton(buttons, "ButtonClaim", tr("claim"))
        .onClick(popup, &PopupClaimChallengePrize::onClickButtonClaim);
    // Kept in the popup because shareRank has to hide this button for the picture.
    popup.buttonShare = &style::button(buttons, "ButtonShare", tr("share"), "share");
    popup.buttonShare->onClick(popup, &PopupClaimChallengePrize::onClickButtonShare);
    return popup;
}
