/*
 * Builds the switches for the effects of a run and keeps them in step with GameSetting. A flip
 * goes from the row's onSwitched to a handler of SettingGraphic, which stores it at once. onEnable
 * goes the other way and reads the stored values into the switches.
 */
#include "ui/settings/setting_graphic.h"

#include "ui/settings/setting_rows.h"
#include "ui/settings/switch_button.h"

void SettingGraphic::onEnable() {
    // setValue does not call the handlers, so reading the values in does not store them again.
    checkboxTrail->setValue(GameSetting::trailFx());
    checkboxShowProgress->setValue(GameSetting::showProgressBar());
    checkboxFillProgress->setValue(GameSetting::fillProgressFx());
    checkboxSpaceDust->setValue(GameSetting::spaceDustFx());
    checkboxJumping->setValue(GameSetting::jumpingFx());
    checkboxPerfectCounter->setValue(GameSetting::perfectCounter());
}

SettingGraphic& buildSettingGraphic(Node& parent) {
    using S = SettingGraphic;
    auto& group = settingRows::group(parent, "SettingGraphic").node().add<S>();
    // The effect's name serves both as the icon and as the translation key, so a new switch needs
    // both under one name.
    const auto add = [&group](std::string name, const char* effect, void (S::*handler)(bool)) {
        SwitchButton& row = buildSwitchButton(group.node(), std::move(name), effect, tr(effect));
        row.onSwitched = boundTo(group, handler);
        return &row;
    };
    group.checkboxTrail = add("ButtonTrailFx", "fx_trail", &S::onClickButtonTrailFx);
    group.checkboxJumping = add("ButtonJumpingFx", "fx_jump", &S::onClickButtonJumpingFx);
    group.checkboxSpaceDust = add("ButtonSpaceDust", "fx_dust", &S::onClickButtonSpaceDust);
    group.checkboxPerfectCounter = add("ButtonPerfectCounter", "fx_counter", &S::onClickButtonPerfectCounter);
    group.checkboxShowProgress = add("ButtonShowProgressbar", "fx_progress", &S::onClickButtonShowProgressbar);
    group.checkboxFillProgress = add("ButtonFillProgressFx", "fx_progress_fill", &S::onClickButtonFillProgressFx);
    return group;
}
