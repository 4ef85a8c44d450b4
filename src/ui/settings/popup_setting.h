// The settings, the language list and the latency calibration as popups, for a screen that has no room for the pages.
#pragma once

#include "ui/popups/popup.h"
#include "ui/settings/general_settings.h"

class LatencyCalibration;

// Holds the groups and shows one at a time. buildPopupSetting fills in the pointers, and onCreate
// needs the title and all four groups to be set.
class PopupSetting : public Popup, public GeneralSettings {
public:
    // What the more-settings button does next.
    static constexpr int TAG_SHOW_OTHER_SETTING = 0;
    static constexpr int TAG_HIDE_OTHER_SETTING = 1;

    static inline Ref<PopupSetting> instance;

    void hideOtherSettings();

    void onClickButtonLanguage();
    void onClickButtonMusicLatency();
    void onClickButtonOtherSettings();
    void onClickButtonGraphic() { showGroup(*groupGraphic, tr("graphic")); }
    void onClickButtonInfo() { showGroup(*groupInfo, tr("info")); }
    void onClickButtonMoreGames();
    void onClickButtonHowToPlay();

    void onCreate() override;
    bool onBackPress() override;

    std::string tutorialVideo;  // its address

    Label* textTitle = nullptr;
    // Checked before use, because hideOtherSettings() destroys the button while the popup lives
    // on.
    Ref<Button> buttonOtherSettings;
    Node* groupDefault = nullptr;
    Node* groupButtons = nullptr;
    Node* groupGraphic = nullptr;
    Node* groupInfo = nullptr;

private:
    void showGroup(Node& group, Text title);
    // Activates the group, deactivates the other three and sets the title. It reads currentGroup_
    // but does not change it.
    void showOnly(Node& group, Text title);

    int otherSettingsTag_ = TAG_SHOW_OTHER_SETTING;
    // The graphic or info group while it is open, otherwise null, also when groupDefault or
    // groupButtons is on view.
    Node* currentGroup_ = nullptr;
};

// Fills listLayout once, in onCreate.
class PopupLanguage : public Popup {
public:
    static constexpr Color normalColor = style::LINE;
    static constexpr Color selectedColor = style::MINT;

    static inline Ref<PopupLanguage> instance;

    void onCreate() override;

    Node* listLayout = nullptr;
};

// Ends the calibration in onPreClosed and saves it in onDestroy, so calibration must still be
// valid at that point.
class PopupSyncSound : public Popup {
public:
    void onDestroy() override;

    LatencyCalibration* calibration = nullptr;

private:
    void onPreClosed() override;
};

PopupSetting& buildPopupSetting(Node& parent);
PopupLanguage& buildPopupLanguage(Node& parent);
PopupSyncSound& buildPopupSyncSound(Node& parent);
