// The home screen's settings, and the sub-pages that take the whole screen in their place.
#pragma once

#include "ui/popups/back_press_handler.h"
#include "ui/settings/general_settings.h"

class LatencyCalibration;
class SettingInfo;

class SubPageSetting : public BackPressComponent {
public:
    virtual void onClickButtonBack();
    bool onBackPress() override;
};

class PageLanguage : public SubPageSetting {
public:
    void onCreate() override;

    Node* listLanguageLayout = nullptr;
};

class PageInformation : public SubPageSetting {
public:
    SettingInfo* info = nullptr;
};

class PageMusicLatency : public SubPageSetting {
public:
    /// Leaving is what saves the latency.
    void onClickButtonBack() override;

    LatencyCalibration* calibration = nullptr;
};

class PageSetting : public BackPressComponent, public GeneralSettings {
public:
    static inline Ref<PageSetting> instance;

    void showGroup(SubPageSetting& subPage);
    void backFromSubPage() { setShown(true); }

    void onClickButtonLanguage() { showGroup(*pageLanguage); }
    void onClickButtonInfo() { showGroup(*pageInformation); }
    void onClickButtonMusicLatency() { showGroup(*pageMusicLatency); }
    void onClickButtonShareWithFriends();
    void OnClickButtonChatSupport();
    void onClickButtonViewTutorial();

    void onCreate() override;
    /// Shows the values afresh: the settings popup may have changed them.
    void onEnable() override;
    bool onBackPress() override;

    // The home screen's.
    Node* groupHeader = nullptr;
    Node* groupFooter = nullptr;

    PageMusicLatency* pageMusicLatency = nullptr;
    PageInformation* pageInformation = nullptr;
    PageLanguage* pageLanguage = nullptr;
    Node* itemChatSupport = nullptr;

private:
    void setShown(bool shown);
};

/// The page and its sub-pages, each filling the parent.
PageSetting& buildPageSetting(Node& parent, Node& header, Node& footer);
