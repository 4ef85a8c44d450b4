/*
 * Runs the settings popup, which shows one of four groups at a time under a shared title, and the
 * popups for language and latency. While the graphic or info group is open, currentGroup_ points
 * to it, and a back press returns to the list of buttons; otherwise the press goes on to
 * Popup::onBackPress.
 */
#include "ui/settings/popup_setting.h"

#include "gameplay/run/game_controller.h"
#include "platform/links.h"
#include "platform/toast.h"
#include "services/analytic_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/settings/language_rows.h"
#include "ui/settings/latency_calibration.h"
#include "ui/settings/store_page_helper.h"

void PopupSetting::onCreate() {
    instance = this;
    showValues();
    showOnly(*groupDefault, tr("setting"));
}

bool PopupSetting::onBackPress() {
    // The exchange clears currentGroup_ before showOnly reads it, so the other-settings button
    // comes back along with the list.
    if (!std::exchange(currentGroup_, nullptr)) return Popup::onBackPress();
    showOnly(*groupButtons, tr("setting"));
    return false;
}

void PopupSetting::showOnly(Node& group, Text title) {
    for (Node* each : {groupDefault, groupButtons, groupGraphic, groupInfo}) each->setActive(each == &group);
    textTitle->setText(std::move(title));
    if (buttonOtherSettings) buttonOtherSettings->shown(!currentGroup_);
}

void PopupSetting::showGroup(Node& group, Text title) {
    // Set before showOnly, which hides the other-settings button while a group is open.
    currentGroup_ = &group;
    showOnly(group, std::move(title));
}

void PopupSetting::onClickButtonOtherSettings() {
    // The tag holds what this press does. It starts at 0, so the first press shows groupButtons,
    // sets the tag to 1 and labels the button "general"; the second press undoes all of that.
    const bool show = otherSettingsTag_ == TAG_SHOW_OTHER_SETTING;
    otherSettingsTag_ = show ? TAG_HIDE_OTHER_SETTING : TAG_SHOW_OTHER_SETTING;
    showOnly(show ? *groupButtons : *groupDefault, tr("setting"));
    style::partsOf(*buttonOtherSettings).label->setText(tr(show ? "general" : "more_settings"));
}

void PopupSetting::hideOtherSettings() {
    if (buttonOtherSettings) buttonOtherSettings->node().destroy();
}

void PopupSetting::onClickButtonLanguage() {
    CanvasGlobal::instance->open(buildPopupLanguage);
}

void PopupSetting::onClickButtonMusicLatency() {
    CanvasGlobal::instance->open(buildPopupSyncSound);
}

void PopupSetting::onClickButtonMoreGames() {
    StorePageHelper::openDeveloperStorePage();
    AnalyticHelper::logEventOpenMoreGames();
}

void PopupSetting::onClickButtonHowToPlay() {
    // The address is copied into the callback, so the answer does not depend on this popup still
    // being there.
    askYesOrNo(tr("watch_video_how_play"), [video = tutorialVideo] { links::open(video); });
}

void PopupLanguage::onCreate() {
    instance = this;
    for (const LanguageInfo& language : LanguageHelper::listLanguage()) {
        ILvPopupLanguage& row = instantiate(buildILvPopupLanguage, *listLayout, language.code);
        row.setData(language);
        // Moves the current language to the top; the other rows keep the order of the catalogue.
        if (LanguageHelper::isCurrentLanguage(language.code)) row.node().setSiblingIndex(0);
    }
}

void PopupSyncSound::onPreClosed() {
    calibration->end();
}

void PopupSyncSound::onDestroy() {
    Popup::onDestroy();
    if (!calibration->saveValue()) return;
    // This popup can close with no settings popup around, hence the check.
    if (PopupSetting::instance) PopupSetting::instance->onMusicLatencyChanged();
    if (GameController::instance) toast::show(tr("restart_take_effect"));
}
