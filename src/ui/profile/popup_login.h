// The popups that offer the ways to sign in. They close themselves once the player is signed in.
#pragma once

#include "core/event_manager.h"
#include "core/events.h"
#include "ui/popups/popup.h"

class SignInPopup : public Listening<Popup, LoggedInEvent> {
public:
    void OnEvent(LoggedInEvent event) override;
};

class PopupLogin : public SignInPopup {
public:
    void onClickButtonLoginFB();
    void onClickButtonLoginGG();
};

class PopupInstaLogin : public SignInPopup {
public:
    void onClickButtonLoginInsta();
};

enum class SignInProvider { Facebook, Google, Instagram };

/// The provider's name on its colour.
Button& buildProviderButton(Node& parent, std::string name, SignInProvider provider);

PopupLogin& buildPopupLogin(Node& parent);
PopupInstaLogin& buildPopupInstaLogin(Node& parent);
