// What the settings page and the settings popup both show and do: language, latency, sound, preview and rating.
#pragma once

#include "core/language_helper.h"
#include "engine/scene/node.h"

class Button;
class Label;
class SwitchButton;

class GeneralSettings {
public:
    void onSwitchSoundSetting();
    void onSwitchAutoPreviewSetting();
    void onClickButtonLatencyQuestion();
    void onClickButtonRate();

    void onMusicLatencyChanged();
    void onLanguageChanged(const LanguageInfo& languageInfo);

    Button* buttonLanguage = nullptr;
    Button* buttonMusicLatency = nullptr;
    Label* textLanguageName = nullptr;
    Label* textMusicLatencyValue = nullptr;
    SwitchButton* switchSound = nullptr;
    SwitchButton* switchAutoPreview = nullptr;

protected:
    void showValues();
};

/// The four rows, somewhere beneath the node of `settings`. Where the two buttons lead is left to the caller.
Node& buildGeneralSettings(Node& parent, GeneralSettings& settings);
