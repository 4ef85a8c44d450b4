/*
 * Starts a login from the buttons of the sign-in popups. The click handlers close nothing
 * themselves: a popup stays until the logged-in event arrives or the player dismisses it, so
 * another try is possible after a failed login.
 */
#include "ui/profile/popup_login.h"

#include "engine/io/log.h"
#include "online/sign_in/login_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/profile/profile_popups.h"
#include "ui/profile/ui_user_director.h"

void SignInPopup::OnEvent(LoggedInEvent /*event*/) {
    UiUserDirector::reloadAll();
    Close();
}

void PopupLogin::onClickButtonLoginFB() {
    LoginHelper::loginFacebook();
}

void PopupLogin::onClickButtonLoginGG() {
    LoginHelper::loginGoogle();
}

void PopupInstaLogin::onClickButtonLoginInsta() {
    LoginHelper::LogginApple();
}

void profile::showPopupLogin() {
    CanvasGlobal::instance->open(buildPopupLogin);
}

void profile::showPopupInstaLogin() {
    Log::debug("Testing CanvasGlobal InstaLogin -> PopupInstaLogin");
    CanvasGlobal::instance->open(buildPopupInstaLogin);
}
