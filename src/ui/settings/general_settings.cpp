/*
 * Ties the rows of the general settings to the stored values. buildGeneralSettings creates the
 * rows and stores their pointers, so it has to run before showValues or any handler, which use
 * them unchecked. A switch handler changes the stored setting first and then sets the switch from
 * what is stored, so the row follows the setting and not the tap.
 */
#include "ui/settings/general_settings.h"

#include "core/game_setting.h"
#include "services/analytic_helper.h"
#include "ui/popups/dialogs.h"
#include "ui/settings/latency_calibration.h"
#include "ui/settings/setting_rows.h"
#include "ui/settings/store_page_helper.h"
#include "ui/settings/switch_button.h"
#include "ui/songs/song_start.h"

void GeneralSettings::showValues() {
    textLanguageName->setText(LanguageHelper::getCurrentLanguageName());
    onMusicLatencyChanged();
    switchSound->setValue(GameSetting::sound());
    switchAutoPreview->setValue(GameSetting::autoPreview());
}

// Flips the stored value and takes no target: with the sound on, one call stores off and shows
// off, and a second call undoes it.
void GeneralSettings::onSwitchSoundSetting() {
    GameSetting::setSoundSetting(!GameSetting::sound());
    switchSound->setValue(GameSetting::sound());
}

void GeneralSettings::onSwitchAutoPreviewSetting() {
    GameSetting::setAutoPreview(!GameSetting::autoPreview());
    switchAutoPreview->setValue(GameSetting::autoPreview());
    // Switching off silences a running preview at once. Switching on starts nothing here.
    if (!GameSetting::autoPreview()) songStart::pausePreview();
}

void GeneralSettings::onClickButtonLatencyQuestion() {
    showMessage(tr("des_latency"));
}

void GeneralSettings::onClickButtonRate() {
    StorePageHelper::openAppStorePage();
    AnalyticHelper::logEventRateGame("popup_setting");
}

// Reads the stored latency, so after a calibration it must be called once the new value has been
// saved, or the row keeps the old one.
void GeneralSettings::onMusicLatencyChanged() {
    textMusicLatencyValue->setText(LatencyCalibration::format(GameSetting::musicLatency()));
}

// The language rows call this after the language has been changed. A tap on the current language
// ends before that and is not logged.
void GeneralSettings::onLanguageChanged(const LanguageInfo& languageInfo) {
    textLanguageName->setText(languageInfo.localizedName);
    AnalyticHelper::logEventSelectLanguage(languageInfo.code);
}

Node& buildGeneralSettings(Node& parent, GeneralSettings& settings) {
    Box& group = settingRows::group(parent, "GroupGeneral");
    settings.buttonLanguage = &settingRows::entry(group, "ButtonLanguage", "language", tr("language"));
    settings.textLanguageName = &settingRows::valueOf(*settings.buttonLanguage);

    Box& latency = style::row(group, "ItemMusicLatency", settingRows::GAP);
    settings.buttonMusicLatency = &settingRows::entry(latency, "ButtonMusicLatency", "latency", tr("music_latency"));
    settings.textMusicLatencyValue = &settingRows::valueOf(*settings.buttonMusicLatency);
    Button& question = style::iconButton(latency, "ButtonLatencyQuestion", "help", style::CARD).size(96);
    style::partsOf(question).shape->radius(style::RADIUS);
    style::partsOf(question).icon->tint(style::QUIET);
    // The lambdas here hold a reference to the settings object, so it must live at least as long
    // as these rows.
    question.onClick([&settings] { settings.onClickButtonLatencyQuestion(); });

    settings.switchSound = &buildSwitchButton(group, "SwitchSoundSetting", "sound", tr("sound_effects"));
    // The switch's own bool is ignored, because the handler derives the new state from the stored
    // one.
    settings.switchSound->onSwitched = [&settings](bool) { settings.onSwitchSoundSetting(); };
    settings.switchAutoPreview = &buildSwitchButton(group, "SwitchAutoPreviewSetting", "music", tr("auto_preview"));
    settings.switchAutoPreview->onSwitched = [&settings](bool) { settings.onSwitchAutoPreviewSetting(); };
    return group;
}
