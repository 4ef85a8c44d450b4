/*
 * Lays out the sign-in popups: a common card with picture and texts, below which each popup adds
 * its provider buttons. The card comes with its component already on it, so the buttons can be
 * wired to the popup as they are built.
 */
#include "ui/profile/popup_login.h"

namespace {

// `T` has to be a `Popup`, as `makeDismissible` takes one.
template <class T>
T& buildSignInCard(Node& parent, std::string name) {
    Node& card = style::card(parent, std::move(name));
    T& popup = card.add<T>();
    // Must happen before the popup opens, because `Open` builds the dim layer and looks at
    // `hideOnTouchOut` only then.
    makeDismissible(popup);

    Box& picture = style::box(card, "Picture").height(176);
    style::rays(picture, 340, style::MINT);
    Shape& ring = style::shape(picture, "Ring", style::MINT, ROUND).size(160);
    style::image(ring, "ImageAvatar", "ui/avatar").cover(74).size(148);
    style::image(ring, "ImageTrophy", "ui/trophy").size(96).floating(Anchor::BottomRight, {36, -12});

    Box& texts = style::column(card, "Texts", 8).margin({.bottom = 8});
    style::title(texts, "TextTitle", tr("login_title"));
    style::paragraph(texts, "TextBenefit", tr("login_benefit")).tint(style::QUIET);
    return popup;
}

}  // namespace

Button& buildProviderButton(Node& parent, std::string name, SignInProvider provider) {
    // Moves `name` away, so it may run only once per call; each path below returns straight after
    // it.
    const auto button = [&](const char* text, Color fill) -> Button& {
        return style::coloredButton(parent, std::move(name), fill, text);
    };
    if (provider == SignInProvider::Facebook) return button("Facebook", Color::hex(0x3563E9));
    if (provider == SignInProvider::Google) return button("Google", style::TEXT);
    // Whatever is not matched above ends here, so a provider added to the enum would be labelled
    // Instagram until it gets a line of its own.
    return button("Instagram", style::MAGENTA);
}

PopupLogin& buildPopupLogin(Node& parent) {
    auto& popup = buildSignInCard<PopupLogin>(parent, "PopupLogin");
    Box& buttons = style::column(popup.node(), "Buttons");
    buildProviderButton(buttons, "ButtonLoginFB", SignInProvider::Facebook)
        .onClick(popup, &PopupLogin::onClickButtonLoginFB);
    buildProviderButton(buttons, "ButtonLoginGG", SignInProvider::Google)
        .onClick(popup, &PopupLogin::onClickButtonLoginGG);
    return popup;
}

PopupInstaLogin& buildPopupInstaLogin(Node& parent) {
    auto& popup = buildSignInCard<PopupInstaLogin>(parent, "PopupInstaLogin");
    buildProviderButton(popup.node(), "ButtonLoginInsta", SignInProvider::Instagram)
        .onClick(popup, &PopupInstaLogin::onClickButtonLoginInsta);
    return popup;
}
