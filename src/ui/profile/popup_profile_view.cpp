/*
 * Builds the profile card's node tree and stores pointers to the parts that PopupProfile works
 * with at run time. The popup component is added to the card first, because the section builders
 * write into its fields and bind their clicks to it. The identity section has to precede the
 * sticker button, whose click goes to the badge made there. Labels for the name and the counters
 * start empty here, while captions and hints get their final text at once.
 */
#include "ui/profile/popup_login.h"
#include "ui/profile/popup_profile.h"
#include "ui/profile/ui_user_director.h"

namespace {

void buildIdentity(Node& card, PopupProfile& popup) {
    Box& identity = style::column(card, "Identity", 8);
    UiUserDirector& badge = buildUiUserDirector(identity, "UserBadge", 184);
    popup.uiUserDirector = &badge;
    // buildUiUserDirector lays the badge out as a row; this turns it into a column, so the rank
    // comes below the avatar ring instead of beside it.
    Box::of(badge.node()).column(12);
    badge.textBadge->textAlign(TextAlign::Center).letterSpacing(0.1f).tint(style::GOLD);
    popup.textDisplayName = &style::label(identity, "TextDisplayName", {}, style::FONT_TITLE).width(FILL);
}

// Returns the value label, not the tile, since the number is the only part of a counter that the
// popup keeps a pointer to.
Label* buildCounter(Node& grid, std::string name, std::string_view picture, Text caption) {
    Shape& tile = style::panel(grid, std::move(name)).fill(style::NIGHT.withAlpha(0.45f)).height(104).gap(12);
    style::image(tile, "Picture", picture).cover(12).size(60);
    Box& texts = style::column(tile, "Texts", 0);
    Label& value = style::label(texts, "TextValue", {}, 32).left().width(FILL);
    style::note(texts, "TextCaption", std::move(caption)).left().width(FILL);
    return &value;
}

void buildLogin(Node& card, PopupProfile& popup) {
    Box& group = style::column(card, "GroupLogin");
    popup.groupLogin = &group.node();
    style::note(group, "TextHint", tr("msg_sign_in_keep")).fontSize(24).wrap(2);
    Box& buttons = style::row(group, "Buttons");
    buildProviderButton(buttons, "ButtonLoginFB", SignInProvider::Facebook)
        .onClick(popup, &PopupProfile::onClickButtonLoginFB);
    buildProviderButton(buttons, "ButtonLoginGG", SignInProvider::Google)
        .onClick(popup, &PopupProfile::onClickButtonLoginGG);
    // This button is built for SignInProvider::Instagram. PopupProfile::onStart hides its node
    // through appleSignInView without a null check, so the pointer has to be set before the popup
    // starts.
    Button& third = buildProviderButton(buttons, "ButtonLoginApple", SignInProvider::Instagram);
    popup.appleSignInView = &third.onClick(popup, &PopupProfile::onClickButtonLoginApple).node();
}

void buildVipOffer(Node& card, PopupProfile& popup) {
    Shape& offer = style::hero(card, "ButtonShowVip").padding(style::GAP).gap(12);
    // The whole panel takes the press, so the picture, the texts and the arrow need no handlers of
    // their own.
    popup.groupVip = &style::pressable(offer).onClick(popup, &PopupProfile::onClickButtonShowVip).node();
    style::image(offer, "ImageVip", "ui/vip").size(96);
    Box& texts = style::column(offer, "Texts", 2);
    style::label(texts, "TextTitle", tr("become_vip"), 30, style::GOLD).left().width(FILL);
    style::note(texts, "TextHint", tr("des_vip_offer")).tint(style::TEXT).left().wrap(2).width(FILL);
    style::icon(offer, "next", 36);
}

}  // namespace

PopupProfile& buildPopupProfile(Node& parent) {
    Node& card = style::card(parent, "PopupProfile");
    auto& popup = card.add<PopupProfile>();
    buildIdentity(card, popup);

    Box& counters = style::grid(card, "Counters", 2);
    popup.textGemValue = buildCounter(counters, "Gems", "icons/gem", tr("gems"));
    popup.textPlanetValue = buildCounter(counters, "Planets", "planets/planet2", tr("planets"));
    popup.textThemeValue = buildCounter(counters, "Themes", "themes/theme2", tr("themes"));
    popup.textMissionValue = buildCounter(counters, "Missions", "ui/trophy", tr("missions"));

    buildVipOffer(card, popup);
    Button& sticker = style::button(card, "ButtonSticker", tr("choose_sticker"), "crown");
    // Bound to the badge's director and not to the popup: uiUserDirector is dereferenced here and
    // would still be null if buildIdentity had not run.
    popup.groupSticker = &sticker.onClick(*popup.uiUserDirector, &UiUserDirector::onClickButtonSticker).node();
    buildLogin(card, popup);
    makeDismissible(popup);
    return popup;
}
