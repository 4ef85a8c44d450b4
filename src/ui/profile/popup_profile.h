// Who the player is and what they have, with the ways to sign in and to become a VIP member.
#pragma once

#include "core/events.h"
#include "ui/popups/popup.h"

class UiUserDirector;

class PopupProfile : public Listening<Popup, LoggedInEvent> {
public:
    /// "3/13": the free and the owned entries, of all.
    static std::string countOwnedPlanets();
    static std::string countOwnedThemes();

    void showUserInfo();
    void showUserResources();

    void onClickButtonLoginFB();
    void onClickButtonLoginGG();
    void onClickButtonLoginApple();
    void onClickButtonShowVip();

    void onCreate() override;
    void onStart() override { appleSignInView->setActive(false); }
    void OnEvent(LoggedInEvent event) override;

    UiUserDirector* uiUserDirector = nullptr;
    Label* textDisplayName = nullptr;
    Label* textGemValue = nullptr;
    Label* textPlanetValue = nullptr;
    Label* textThemeValue = nullptr;
    Label* textMissionValue = nullptr;
    Node* groupLogin = nullptr;
    Node* appleSignInView = nullptr;
    Node* groupVip = nullptr;
    Node* groupSticker = nullptr;
};

PopupProfile& buildPopupProfile(Node& parent);
