#include "ui/profile/popup_login.h"

#include "engine/io/log.h"
#include "online/sign_in/login_helper.h"
#include "ui/home/ui_user_director.h"
#include "ui/popups/canvas_global.h"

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

void CanvasGlobal::showPopupLogin() {
    open(buildPopupLogin);
}

void CanvasGlobal::showPopupInstaLogin() {
    Log::debug("Testing CanvasGlobal InstaLogin -> PopupInstaLogin");
    open(buildPopupInstaLogin);
}
