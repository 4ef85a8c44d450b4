/*
 * Drives the home screen: it fills the song list, picks the song behind the Start button, switches
 * the three groups and fades out for other pages or a run. onCreate lays out the screen and fills
 * the list, and onStart relies on that list to suggest a song. A song reaches play through
 * checkToPlayTheSong, which may first offer an unlock. Answers from ads and the review prompt can
 * come after the screen is gone, so they test instance before touching it.
 */
#include "ui/home/songbook.h"

#include "core/game_setting.h"
#include "core/sound_effect.h"
#include "engine/io/log.h"
#include "engine/loop.h"
#include "music/device_songs.h"
#include "music/music_playback.h"
#include "music/song_helper.h"
#include "platform/device_info.h"
#include "platform/review_prompt.h"
#include "platform/toast.h"
#include "services/ad_banner.h"
#include "services/ad_helper.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "ui/home/ilv_difficulty_category.h"
#include "ui/home/item_sugguest_song.h"
#include "ui/home/song_list.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/profile/profile_popups.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/settings/store_page_helper.h"
#include "ui/settings/support_helper.h"
#include "ui/shop/page_shop.h"
#include "ui/songs/song_rules.h"

namespace {

// The question is asked only if requireRewardedAd agrees. After a yes, the unlock and the start
// are left to the callback of the ad.
void offerForAd(const SongRef& song, GameMode mode) {
    if (!requireRewardedAd()) return;
    // Copies song and mode, because it runs after this function has returned.
    const auto unlockAndPlay = [song, mode] {
        songStart::unlock(*song);
        Songbook::playTheSong(song, mode);
    };
    askYesOrNo(tr("watch_ad_unlock_song", {{"SONG_TITLE", song->title}}),
               [unlockAndPlay] { watchRewardedAd("songbook_start", unlockAndPlay); });
}

// Postponing changes nothing, so the prompt can come again. Any other answer, a refusal included,
// ends the asking for good and disables the button.
void onReviewAnswer(reviewPrompt::Answer answer) {
    using enum reviewPrompt::Answer;
    if (answer == Postpone) return;
    if (answer == Rate) {
        AnalyticHelper::logEventRateGame("button_suggest_rate");
        StorePageHelper::openAppStorePage();
    }
    if (answer == Feedback) SupportHelper::openMail();
    reviewPrompt::neverAskAgain();
    if (Songbook::instance) Songbook::instance->buttonSuggestRate->setInteractable(false);
}

}  // namespace

void Songbook::onCreate() {
    instance = this;
    // Playback is shared with the rest of the program, so a speed set elsewhere would last into
    // this screen.
    MusicPlayback::instance().setMusicSpeed(1);
    if (SongData::listSong().empty()) SongData::buildListSong();  // entered without the start-up scene

    tabEasy->setData(int(SongDifficulty::Easy));
    tabNormal->setData(int(SongDifficulty::Normal));
    tabHard->setData(int(SongDifficulty::Hard));
    tabFavorite->setData(SongHelper::FAVORITE_COLLECTION_ID);
    // Needed once here, because physicsUpdate lays out only on a change. gameBaner starts as true,
    // so the first layout leaves room for a banner.
    applyBannerLayout();
    setCategory(SongHelper::getLastDifficultyCategory());
    // Has to follow setCategory, which gives the list the height to scroll in.
    if (lastPositionListSong != 0) musicList->setOffset(lastPositionListSong);

    if (AdHelper::isFirstSession()) AdManager::manualInitAd();
    buttonGemFree->shown(AdManager::isRewardedAdReady());
    buttonSuggestRate->setInteractable(reviewPrompt::mayAsk());
}

// All three groups are shown until now, so that their pages exist for whoever looks for them.
void Songbook::onStart() {
    showCurrentGroup();
    // Read and cleared in one step, so that the next visit does not go to the challenge again. On
    // the way there the suggested song is shown without its preview.
    const bool toChallenge = std::exchange(openChallengeImmediately, false);
    if (toChallenge) startRoutine(returnToChallenge());
    getSongToPreview(!toChallenge);
}

void Songbook::onDisable() {
    Listening::onDisable();
    // Kept in a static, from which the next Songbook restores it in onCreate.
    lastPositionListSong = musicList->offset();
}

bool Songbook::onBackPress() {
    // While the screen is faded out, the press is ignored here.
    if (!isFadedOut()) askYesOrNo(tr("msg_quit_game"), loop::quit);
    return false;
}

// The list

void Songbook::reloadSongList() {
    if (instance) instance->fillList();
}

void Songbook::setCategory(int category) {
    currentCategory = category;
    fillList();
}

void Songbook::fillList() {
    const bool isFavorites = currentCategory == SongHelper::FAVORITE_COLLECTION_ID;
    showChallengeRow();
    // Must run before songs() is read below, or the note about missing favorites would go by the
    // former category.
    listSongLayout->showCategory(currentCategory);
    itemNoFavorites->setActive(isFavorites && listSongLayout->songs().empty());
    itemRate->setActive(!isFavorites);
}

void Songbook::updateItemUI(const std::string& id) {
    listSongLayout->updateItemUI(id);
}

// Prefers a song of the current tab and otherwise takes one from the whole catalogue, which is
// shown but not previewed. If neither has one, the card is hidden.
void Songbook::getSongToPreview(bool playPreview) {
    if (const auto choice = songRules::suggest(listSongLayout->songs())) {
        setCurrentSong(choice->song, choice->mode);
        // setCurrentSong has just shown the song silently. This second call is the one that can
        // start the preview, if both the caller and the player's setting allow it.
        itemSuggest->previewTheSong(currentSong, currentSongMode, playPreview && GameSetting::autoPreview(), true);
    } else if (const auto fallback = songRules::suggest(SongData::listSong())) {
        setCurrentSong(fallback->song, fallback->mode);  // the tab has nothing to offer, but Start must
    } else {
        itemSuggest->node().setActive(false);
    }
}

void Songbook::setCurrentSong(SongRef song, GameMode mode) {
    currentSong = std::move(song);
    currentSongMode = mode;
    itemSuggest->node().setActive(true);
    itemSuggest->previewTheSong(currentSong, mode, false, true);
}

void Songbook::checkToPlayTheSong(const SongRef& song, GameMode mode) {
    if (!song) return;
    // Tested before the types, so a gem, ad or level song that is already open plays at once. A
    // closed song of no type named here does nothing.
    if (songRules::isOpen(*song)) {
        playTheSong(song, mode);
    } else if (song->isTypeGem()) {
        songStart::offerForGems(song, [song, mode] { playTheSong(song, mode); });
    } else if (song->isTypeAd()) {
        offerForAd(song, mode);
    } else if (song->isTypeLevel()) {
        toast::show(tr("reach_level_unlock", {{"LEVEL", song->levelToUnlock}}));
        playSound("denied");
    }
}

void Songbook::OnClickChooseFile() {
    pickDeviceSong();
}

// Fades

bool Songbook::isFadedOut() const {
    // The canvas group's interactable flag is itself the record of the fade; no other state is
    // kept.
    return !CanvasGroup::of(songbookAnim->node()).interactable;
}

void Songbook::fadeOut(std::function<void()> onComplete) {
    // Asked before the flag changes in the next line. A second fadeOut does not restart the
    // animation, but it still gets its callback.
    if (!isFadedOut()) songbookAnim->play("FadeOut");
    CanvasGroup::of(songbookAnim->node()).interactable = false;
    startRoutine(callAfterFade(std::move(onComplete)));
}

void Songbook::fadeIn(std::function<void()> onComplete) {
    // Once the screen is leaving for a song, it must not come back into view. onComplete is not
    // called in that case.
    if (isLeaving_) return;
    groupFooter->shown(true);
    if (isFadedOut()) songbookAnim->play("FadeIn");
    CanvasGroup::of(songbookAnim->node()).interactable = true;
    startRoutine(callAfterFade(std::move(onComplete)));
}

void Songbook::leaveForSong(std::function<void()> enterRun) {
    // Only the first call passes, so a second press during the fade cannot start another run; its
    // enterRun is dropped.
    if (!std::exchange(isLeaving_, true)) fadeOut(std::move(enterRun));
}

// The footer

void Songbook::switchTo(GroupView view) {
    // The exchange stores the new view and yields the old one, so pressing the current group's
    // button neither redraws nor logs.
    if (view == std::exchange(currentView, view)) return;
    showCurrentGroup();
    if (view == GroupView::Shop) AnalyticHelper::logEventOpenStore();
    if (view == GroupView::Setting) AnalyticHelper::logEventOpenSetting();
}

void Songbook::showCurrentGroup() {
    const auto show = [this](GroupView view, Node& group, TwoStateObject& button) {
        using enum TwoStateObject::StateEnum;
        group.setActive(view == currentView);
        button.setState(view == currentView ? State2 : State1);
    };
    show(GroupView::Music, *musicList, *buttonMusic);
    show(GroupView::Shop, *shopList, *buttonShop);
    show(GroupView::Setting, *settingList, *buttonSetting);
}

void Songbook::physicsUpdate() {
    const bool hasBanner = AdBanner::takesRoom();
    // gameBaner holds the state that the layout was last made for, so the layout is redone only
    // when the banner comes or goes.
    if (hasBanner == std::exchange(gameBaner, hasBanner)) return;
    Log::debug("{}", hasBanner ? "BANNER LOAD" : "VIP OR BANNER NOT LOADING");
    applyBannerLayout();
}

// The insets count from the bottom of the screen: to the middle of the footer's buttons, and to the end of the lists.
void Songbook::applyBannerLayout() {
    const bool cutOut = deviceInfo::hasCutOut();
    const float footerInset = gameBaner ? (cutOut ? 230 : 150) : (cutOut ? 100 : 50);
    // The lists end at least 50 above the middle of the buttons. With a banner and a cut-out that
    // is max(230, 230 + 50) = 280; with a banner alone, max(230, 150 + 50) = 230; with neither,
    // max(100, 50 + 50) = 100.
    const float listInset = std::max(gameBaner ? 230.0f : 100.0f, footerInset + 50);
    // The inset reaches to the middle of the buttons, so half their height comes off to give the
    // padding below them.
    groupFooter->height(listInset).padding({style::MARGIN, 0, style::MARGIN, footerInset - style::TOUCH / 2});
    Box::of(*musicList->node().parent()).margin({.bottom = listInset});
}

// The header

void Songbook::onClickButtonAvatar() {
    profile::showPopupProfile();
}

void Songbook::onClickButtonTreasure() {
    rewards::openPopupDailyReward();
}

void Songbook::onClickButtonMagicBox() {
    rewards::showPopupMagicBox();
}

void Songbook::onClickButtonGem() {
    // Switches first, so that the shop is active when it scrolls. If it is already open, only the
    // scrolling happens.
    onClickButtonGroupShop();
    PageShop::instance->scrollToCategoryGem();
}

void Songbook::onClickButtonGemFree() {
    // The lambda captures nothing, since the screen may be gone when the ad ends. The popup and
    // the log entry come regardless; only hiding the button needs the screen.
    watchRewardedAd("gem_free_songbook", [] {
        rewards::showPopupReceivedGems(tr("thank_for_watching"), FREE_GEMS);
        AnalyticHelper::logEventResourceFlowTypeSource("Gem", FREE_GEMS, "Ad_GemFree_Songbook", "Songbook");
        if (instance) instance->buttonGemFree->hidden();
    });
}

void Songbook::onClickButtonMagicBoxFree() {
    watchRewardedAd("magicbox_free", [] {
        rewards::showPopupReceivedMagicBox(tr("thank_for_watching"), 1);
        AnalyticHelper::logEventResourceFlowTypeSource("MagicBox", 1, "Ad_BoxFree_Songbook", "Songbook");
    });
}

// Rating

void Songbook::onClickButtonRate() {
    StorePageHelper::openAppStorePage();
    AnalyticHelper::logEventRateGame("songbook");
}

void Songbook::onClickButtonSuggestRate() {
    // This only supplies the translated texts. What follows from the player's choice, the log
    // entry included, is left to onReviewAnswer.
    reviewPrompt::show({.title = tr("msg_rate_title", {{"NAME", deviceInfo::productName()}}),
                        .message = tr("msg_rate_content"),
                        .lowRatingMessage = tr("msg_rating_low"),
                        .highRatingMessage = tr("msg_rating_hight"),
                        .postpone = tr("not_now"),
                        .refuse = tr("dont_ask_again"),
                        .rate = tr("rate_now"),
                        .cancel = tr("cancel"),
                        .feedback = tr("send_feedback")},
                       onReviewAnswer);
}
