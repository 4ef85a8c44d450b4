/*
 * Swaps the settings page for one of its sub-pages and back. Opening a sub-page activates its node
 * and hides the page together with the home screen's header and footer. The way back runs through
 * the sub-page's onClickButtonBack, which hides it and has the page show all three again.
 * Sub-pages reach the page through the static instance, so PageSetting::onCreate has to run before
 * one is left.
 */
#include "ui/settings/page_setting.h"

#include "gameplay/run/chosen_run.h"
#include "services/analytic_helper.h"
#include "ui/popups/home_screen.h"
#include "ui/settings/language_rows.h"
#include "ui/settings/latency_calibration.h"
#include "ui/settings/store_page_helper.h"
#include "ui/settings/support_helper.h"
#include "ui/songs/song_start.h"

void SubPageSetting::onClickButtonBack() {
    node().setActive(false);
    PageSetting::instance->backFromSubPage();
}

bool SubPageSetting::onBackPress() {
    // The call is virtual, so a back press on the latency page saves the value just as its buttons
    // do.
    onClickButtonBack();
    return false;
}

void PageLanguage::onCreate() {
    for (const LanguageInfo& language : LanguageHelper::listLanguage()) {
        instantiate(buildILvPageLanguage, *listLanguageLayout, language.code).setData(language);
    }
}

void PageMusicLatency::onClickButtonBack() {
    // The value is saved before end(), and the page is told only when saveValue() returns true.
    if (calibration->saveValue()) PageSetting::instance->onMusicLatencyChanged();
    calibration->end();
    SubPageSetting::onClickButtonBack();
}

void PageSetting::onCreate() {
    instance = this;
    itemChatSupport->setActive(true);
}

void PageSetting::onEnable() {
    BackPressComponent::onEnable();
    showValues();
}

bool PageSetting::onBackPress() {
    HomeScreen::get().showSongs();
    return false;
}

void PageSetting::showGroup(SubPageSetting& subPage) {
    subPage.node().setActive(true);
    setShown(false);
}

void PageSetting::setShown(bool shown) {
    for (Node* part : {&node(), groupHeader, groupFooter}) part->setActive(shown);
}

void PageSetting::onClickButtonShareWithFriends() {
    StorePageHelper::shareWithFriends();
}

void PageSetting::OnClickButtonChatSupport() {
    SupportHelper::openChat();
}

void PageSetting::onClickButtonViewTutorial() {
    if (SongData::listSong().empty()) return;
    const SongRef song = SongData::listSong().front();
    // The song is captured by value, so the callback does not lean on this method's locals.
    songStart::leaveFor(song, [song] {
        ChosenRun::openTutorial(song, 1);
        AnalyticHelper::logEventStartTutorial("Setting");
    });
}
