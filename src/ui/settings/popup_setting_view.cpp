/*
 * Builds the three popups on a common card with a title and a close button, then fills in the
 * pointers that their components work with. In the settings popup the order matters: the
 * tutorial's address is read before the buttons are built, since its row is hidden when the
 * address is empty, and the general settings come before the language and latency buttons are
 * wired. All four groups lie on the same card, and PopupSetting::showOnly leaves one of them
 * active.
 */
#include "platform/config.h"
#include "ui/settings/latency_calibration.h"
#include "ui/settings/popup_setting.h"
#include "ui/settings/setting_graphic.h"
#include "ui/settings/setting_info.h"
#include "ui/settings/setting_rows.h"
#include "ui/settings/store_page_helper.h"

namespace {

// Darker and wider inside than other cards, for the rows that lie on it.
template <class T>
T& buildFrame(Node& parent, std::string name, Text title) {
    Shape& card = style::card(parent, std::move(name)).fill(mix(style::NIGHT, style::CARD, 0.4f));
    card.padding({style::MARGIN, 40, style::MARGIN, style::MARGIN});
    auto& popup = card.node().add<T>();
    style::title(card, "TextTitle", std::move(title));
    // Closing goes through the virtual onBackPress. In the settings popup the button therefore
    // first leaves an open graphic or info group, and only a further press reaches
    // Popup::onBackPress.
    style::closeButton(card).onClick([&popup] { popup.onBackPress(); });
    return popup;
}

Node& buildButtons(PopupSetting& popup) {
    using P = PopupSetting;
    using settingRows::entry, settingRows::link;
    Box& group = settingRows::group(popup.node(), "GroupButtons");
    entry(group, "ButtonGraphic", "sparkle", tr("graphic")).onClick(popup, &P::onClickButtonGraphic);
    entry(group, "ButtonInfo", "info", tr("info")).onClick(popup, &P::onClickButtonInfo);
    entry(group, "ButtonRate", "star", tr("rate_game")).onClick(popup, &P::onClickButtonRate);
    link(group, "ButtonMoreGames", "shop", tr("more_games"), StorePageHelper::getDeveloperStorePageURL())
        .onClick(popup, &P::onClickButtonMoreGames);
    link(group, "ButtonHowToPlay", "hand", tr("view_tutorial"), popup.tutorialVideo)
        .onClick(popup, &P::onClickButtonHowToPlay);
    return group;
}

}  // namespace

PopupSetting& buildPopupSetting(Node& parent) {
    auto& popup = buildFrame<PopupSetting>(parent, "PopupSetting", tr("setting"));
    Node& card = popup.node();
    popup.tutorialVideo = config::getString("links.tutorialVideo");
    // Finds the label that buildFrame made under this name, so the two names have to match.
    // showOnly changes its text along with the group.
    popup.textTitle = card.find("TextTitle")->get<Label>();

    popup.groupDefault = &buildGeneralSettings(card, popup);
    popup.textLanguageName->upper();
    popup.buttonLanguage->onClick(popup, &PopupSetting::onClickButtonLanguage);
    popup.buttonMusicLatency->onClick(popup, &PopupSetting::onClickButtonMusicLatency);
    popup.groupButtons = &buildButtons(popup);
    popup.groupGraphic = &buildSettingGraphic(card).node();
    popup.groupInfo = &buildSettingInfo(card, 160).node();
    popup.buttonOtherSettings = style::button(card, "ButtonOtherSettings", tr("more_settings"))
                                    .onClick(popup, &PopupSetting::onClickButtonOtherSettings);
    return popup;
}

PopupLanguage& buildPopupLanguage(Node& parent) {
    auto& popup = buildFrame<PopupLanguage>(parent, "PopupLanguage", tr("language"));
    // PopupLanguage::onCreate adds a row to this column for each language, so it has to be set
    // before that runs.
    popup.listLayout = &settingRows::group(popup.node(), "List").node();
    return popup;
}

PopupSyncSound& buildPopupSyncSound(Node& parent) {
    auto& popup = buildFrame<PopupSyncSound>(parent, "PopupSyncSound", tr("music_latency"));
    popup.calibration = &buildLatencyCalibration(popup.node(), 448);
    return popup;
}
