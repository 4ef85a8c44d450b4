// The switches for the effects of a run. Each is stored as it is flipped.
#pragma once

#include "core/game_setting.h"
#include "engine/scene/node.h"

class SwitchButton;

class SettingGraphic : public Component {
public:
    void onClickButtonTrailFx(bool isOn) { GameSetting::setTrailFxSetting(isOn); }
    void onClickButtonShowProgressbar(bool isOn) { GameSetting::setShowProgressBarSetting(isOn); }
    void onClickButtonFillProgressFx(bool isOn) { GameSetting::setFillProgressFx(isOn); }
    void onClickButtonSpaceDust(bool isOn) { GameSetting::setSpaceDustFx(isOn); }
    void onClickButtonJumpingFx(bool isOn) { GameSetting::setJumpingFx(isOn); }
    void onClickButtonPerfectCounter(bool isOn) { GameSetting::setPerfectCounterSetting(isOn); }

    /// The other form of the settings may have changed them meanwhile.
    void onEnable() override;

    SwitchButton* checkboxTrail = nullptr;
    SwitchButton* checkboxShowProgress = nullptr;
    SwitchButton* checkboxFillProgress = nullptr;
    SwitchButton* checkboxSpaceDust = nullptr;
    SwitchButton* checkboxJumping = nullptr;
    SwitchButton* checkboxPerfectCounter = nullptr;
};

SettingGraphic& buildSettingGraphic(Node& parent);
