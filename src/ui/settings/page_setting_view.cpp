/*
 * Builds the settings page as a scrolling list, and its three sub-pages beside it under the same
 * parent. Each builder adds a component to a node and then fills in the pointers that the
 * component works with. The general settings come before the language and latency buttons are
 * wired, because the wiring goes through pointers on the page.
 */
#include "ui/settings/latency_calibration.h"
#include "ui/settings/page_setting.h"
#include "ui/settings/setting_graphic.h"
#include "ui/settings/setting_info.h"
#include "ui/settings/setting_rows.h"

namespace {

void buildHeading(Node& content, Text text) {
    style::caption(content, "TextHeading", std::move(text)).left().width(FILL).margin({.left = 8, .top = style::GAP});
}

// Gives the column for its content.
template <class T>
Box& buildSubPage(Node& parent, T*& subPage, std::string name, Text title) {
    // Stays out of sight until PageSetting::showGroup activates the node.
    Box& page = style::box(parent, std::move(name)).column().hidden();
    // The pointer passed in decides T: page.pageLanguage makes a PageLanguage and receives its
    // address.
    subPage = &page.node().add<T>();
    style::fadeStates(page);
    // A pointer to a virtual method still dispatches on the object, so on the latency page this
    // reaches the override that saves.
    style::pageHeader(page, std::move(title)).onClick(*subPage, &SubPageSetting::onClickButtonBack);
    return style::list(page, "List", settingRows::GAP).content();
}

void buildSubPages(Node& parent, PageSetting& page) {
    Box& languages = buildSubPage(parent, page.pageLanguage, "PageLanguage", tr("language"));
    // PageLanguage::onCreate puts its rows into this node, so the pointer has to be set before
    // that runs.
    page.pageLanguage->listLanguageLayout = &languages.node();

    Box& information = buildSubPage(parent, page.pageInformation, "PageInformation", tr("info"));
    page.pageInformation->info = &buildSettingInfo(information, 400);

    Box& latency = buildSubPage(parent, page.pageMusicLatency, "PageMusicLatency", tr("music_latency"));
    page.pageMusicLatency->calibration = &buildLatencyCalibration(latency, 528);
    // Another way back, equal to the header's: it too ends in PageMusicLatency::onClickButtonBack.
    style::primaryButton(latency, "ButtonDone", tr("done"))
        .width(400)
        .margin({.top = 40})
        .onClick(*page.pageMusicLatency, &SubPageSetting::onClickButtonBack);
}

void buildOtherEntries(Node& content, PageSetting& page) {
    Box& group = settingRows::group(content, "GroupOther");
    // Each handler keeps the class that declares it, so that it is called on that part of the page.
    const auto add = [&](std::string name, std::string_view icon, Text text, auto handler) {
        // Returns the row's node, which only the chat entry below keeps, for PageSetting::onCreate
        // to activate.
        return &settingRows::entry(group, std::move(name), icon, std::move(text)).onClick(page, handler).node();
    };
    add("ButtonViewTutorial", "hand", tr("view_tutorial"), &PageSetting::onClickButtonViewTutorial);
    page.itemChatSupport = add("ButtonChatSupport", "chat", tr("support"), &PageSetting::OnClickButtonChatSupport);
    add("ButtonShareWithFriends", "share", tr("share_with_friends"), &PageSetting::onClickButtonShareWithFriends);
    add("ButtonRate", "star", tr("rate_game"), &PageSetting::onClickButtonRate);
    add("ButtonInfo", "info", tr("info"), &PageSetting::onClickButtonInfo);
}

}  // namespace

PageSetting& buildPageSetting(Node& parent, Node& header, Node& footer) {
    ScrollView& list = style::list(parent, "PageSetting");
    auto& page = list.node().add<PageSetting>();
    style::fadeStates(list);
    page.groupHeader = &header;
    page.groupFooter = &footer;

    buildHeading(list.content(), tr("general"));
    buildGeneralSettings(list.content(), page);
    page.buttonLanguage->onClick(page, &PageSetting::onClickButtonLanguage);
    page.buttonMusicLatency->onClick(page, &PageSetting::onClickButtonMusicLatency);
    buildHeading(list.content(), tr("graphic"));
    buildSettingGraphic(list.content());
    buildHeading(list.content(), tr("more_settings"));
    buildOtherEntries(list.content(), page);

    // The sub-pages go into the parent and not into the list: showGroup deactivates the page's own
    // node, which would hide them along with it.
    buildSubPages(parent, page);
    return page;
}
