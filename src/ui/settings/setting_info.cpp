/*
 * Builds the column that tells about the game: a title image, the version, three facts and three
 * links whose addresses come from the configuration. The version label is built empty and gets its
 * text in SettingInfo::onCreate, so textVersion has to be set before that runs.
 */
#include "ui/settings/setting_info.h"

#include "platform/config.h"
#include "platform/device_info.h"
#include "platform/links.h"
#include "ui/settings/setting_rows.h"

namespace {

void buildFact(Node& parent, std::string name, std::string_view icon, Text title, Text text) {
    Shape& panel = style::panel(parent, std::move(name)).padding(style::MARGIN, 20).gap(style::MARGIN);
    style::icon(panel, icon, 40, style::MINT);
    Box& texts = style::column(panel, "Texts", 4);
    style::label(texts, "TextName", std::move(title)).left().width(FILL);
    style::note(texts, "TextContent", std::move(text)).left().wrap().width(FILL);
}

// An address that is configured as empty leaves the row in place but hidden, since
// settingRows::link shows it only with an address.
void buildLink(Node& parent, std::string name, std::string_view icon, Text text, std::string_view configKey) {
    const std::string address = config::getString(configKey);
    // The address is copied into the callback, because the local string is gone by the time the
    // row is pressed.
    settingRows::link(parent, std::move(name), icon, std::move(text), address).onClick([address] {
        SettingInfo::openLink(address);
    });
}

}  // namespace

void SettingInfo::onCreate() {
    textVersion->setText(tr("version", {{"VERSION", deviceInfo::appVersion()}}));
}

void SettingInfo::openLink(const std::string& link) {
    links::open(link);
}

SettingInfo& buildSettingInfo(Node& parent, float titleHeight) {
    Box& column = settingRows::group(parent, "SettingInfo");
    auto& info = column.node().add<SettingInfo>();
    // The height is what sets the two forms apart: the settings page asks for 400, the popup for
    // 160.
    style::image(column, "Title", "ui/title").size(FILL, titleHeight);
    Shape& pill = style::pill(column, "Version").outline(style::LINE).margin({.bottom = style::MARGIN});
    info.textVersion = &style::label(pill, "TextVersion", "", 24, style::QUIET);

    buildFact(column, "ItemGame", "play", tr("about_game_title"), tr("about_game"));
    buildFact(column, "ItemMusic", "music", tr("music"), tr("about_music"));
    buildFact(column, "ItemTypefaces", "language", tr("about_typefaces"), "Inter, Noto Sans Arabic");
    buildLink(column, "ButtonWebsite", "home", tr("website"), "links.website");
    buildLink(column, "ButtonPrivacy", "lock", tr("privacy_policy"), "links.privacy");
    buildLink(column, "ButtonTerms", "info", tr("terms_of_use"), "links.terms");
    return info;
}
