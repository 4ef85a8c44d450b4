/*
 * Fills the profile popup from the player's state when it is created, and again when a login event
 * arrives, since the account and what it owns may then differ. The login buttons only start a
 * login; the texts follow with the event.
 */
#include "ui/profile/popup_profile.h"

#include "online/sign_in/login_helper.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "state/planet_helper.h"
#include "state/theme_helper.h"
#include "ui/popups/home_screen.h"
#include "ui/profile/ui_user_director.h"

namespace {

// Free items count as owned. With prices 0, 0, 100 and 300 and only the third bought, the result
// is "3/4".
std::string countOwned(const auto& catalogue, auto isOwned) {
    const auto isUsable = [isOwned](const auto& info) { return info.price == 0 || isOwned(info.id); };
    return std::to_string(std::ranges::count_if(catalogue, isUsable)) + "/" + std::to_string(catalogue.size());
}

}  // namespace

std::string PopupProfile::countOwnedPlanets() {
    return countOwned(PlanetHelper::listPlanet(), PlanetHelper::isOwned);
}

std::string PopupProfile::countOwnedThemes() {
    return countOwned(ThemeHelper::listTheme(), ThemeHelper::isOwned);
}

void PopupProfile::onCreate() {
    showUserInfo();
    showUserResources();
}

void PopupProfile::OnEvent(LoggedInEvent /*event*/) {
    showUserInfo();
    showUserResources();
    uiUserDirector->reloadUserInfo();
}

void PopupProfile::showUserInfo() {
    const ClientUser& user = ClientUser::main();
    textDisplayName->setText(user.isSignedIn() ? Text(user.displayName) : tr("me"));
    groupLogin->setActive(!user.isSignedIn());
    // Exactly one of these two groups is shown, depending on membership.
    groupVip->setActive(!user.isVipMember());
    groupSticker->setActive(user.isVipMember());
}

void PopupProfile::showUserResources() {
    textGemValue->setText(style::number(GemHelper::gems()));
    textPlanetValue->setText(countOwnedPlanets());
    textThemeValue->setText(countOwnedThemes());
    textMissionValue->setText("0/0");
}

void PopupProfile::onClickButtonLoginFB() {
    LoginHelper::loginFacebook();
}

void PopupProfile::onClickButtonLoginGG() {
    LoginHelper::loginGoogle();
}

void PopupProfile::onClickButtonLoginApple() {
    LoginHelper::LogginApple();
}

void PopupProfile::onClickButtonShowVip() {
    // The shop is asked for as the popup is destroyed, after its closing animation if it has one,
    // and not at the press.
    Close([] { HomeScreen::get().showShopVip(); });
}
