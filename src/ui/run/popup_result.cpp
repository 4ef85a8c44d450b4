#include "ui/run/popup_result.h"

#include "engine/io/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "gameplay/run/run_booking.h"
#include "music/music_playback.h"
#include "music/song_helper.h"
#include "music/song_loader.h"
#include "platform/device_info.h"
#include "platform/share.h"
#include "services/ad_banner.h"
#include "services/ad_helper.h"
#include "services/ad_manager.h"
#include "services/analytic_helper.h"
#include "state/game_progress.h"
#include "state/level_helper.h"
#include "ui/home/song_list.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/reward_popups.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/songs/song_looks.h"
#include "worlds/scenery/curve_controller.h"

namespace {

constexpr float GEM_BONUS_INTERVAL = 60;  // seconds

// The catalogue goes round; a song that is not in it is followed by the first.
SongRef songAfter(const SongData& song) {
    const auto& songs = SongData::listSong();
    const auto found = std::ranges::find(songs, song.id, &SongData::id);
    if (songs.end() - found > 1) return found[1];
    return songs.empty() ? nullptr : songs.front();
}

GameMode firstModeWithoutStars(const SongData& song) {
    for (const GameMode mode : {GameMode::Normal, GameMode::ZigZag, GameMode::PlanetRush, GameMode::InvisibleSpace}) {
        if (GameProgress::getSongStars(song.id, mode) <= 0) return mode;
    }
    return GameMode::Normal;
}

}  // namespace

// Opened after its run has gone, it shows nothing of it and closes at its first update.
void PopupResult::onCreate() {
    instance = this;
    if (!run_) return;
    summary_ = run_->summary();
    booked_ = run_->bookedRun();
    summary_.stars = std::clamp(summary_.stars, 0, int(activeStars.size()));

    physics::setGravity({physics::gravity().x, physics::EARTH_GRAVITY.y, physics::gravity().z});
    MusicPlayback::instance().setMusicSpeed(1);
    CurveController::stopUpdating();

    textSongTitle->setText(summary_.song->title);
    showDifficulty(*textDifficulty, summary_.song->difficulty);
    buttonX2Reward->setInteractable(AdManager::isRewardedAdReady());
    chooseOffer();
    if (summary_.stars == 0) sunShineFx->destroy();
}

void PopupResult::onStart() {
    if (!summary_.song) return;
    showRecord();
    presentGrant();
    listSongs->showCategory(int(summary_.song->difficulty));
    goTo(Step::Stars);
}

void PopupResult::chooseOffer() {
    if (summary_.stars > NUM_STARS_OF_COMPLETING) {
        songInNextDifficulty_ = SongHelper::findPossibleSongInNextDifficulty(summary_.song);
    }
    const bool offersSong = songInNextDifficulty_ != nullptr;
    const bool isHard = offersSong && songInNextDifficulty_->difficulty == SongDifficulty::Hard;
    groupModeUnlocked->setActive(offersSong);
    textUnlockedHard->setActive(isHard);
    textUnlockedNormal->setActive(!isHard);

    gemBonusAmount_ = summary_.stars < 3 ? 10 : 15;
    textGemBonusAmount->setText("+" + style::number(gemBonusAmount_));
    const bool isBonusDue = frame::time() - AdHelper::lastTimestampGettingGemBonus() > GEM_BONUS_INTERVAL;
    groupGemBonus->setActive(!offersSong && isBonusDue);
}

// The footer's offset is the height of its upper edge. The list takes the room that it leaves.
void PopupResult::physicsUpdate() {
    const bool hasBanner = AdBanner::takesRoom();
    if (hasBanner == std::exchange(gameBaner_, hasBanner)) return;
    Log::debug("iOS Testing PopupResult{} {}", hasBanner ? 2 : 1, footerButtons->layout().size.y);
    const float overBanner = deviceInfo::hasCutOut() ? 300 : 200;
    footerButtons->height(hasBanner ? overBanner : style::BUTTON_HEIGHT + style::MARGIN);
    Log::debug("{}", hasBanner ? "BANNER LOAD" : "BANNER NOT LOAD OR VIP");
}

// Rewards

void PopupResult::showRecord() {
    textNewRecord->setActive(booked_.isRecord);
    textBestScore->shown(!booked_.isRecord).setText(tr("best_score", {{"SCORE", style::number(booked_.bestBefore)}}));
}

// The ad's reward is booked whatever has become of the screen meanwhile; only its presentation needs the screen.
void PopupResult::onClickButtonDoubleRewards() {
    buttonX2Reward->setInteractable(false);
    watchRewardedAd("popup_result_x2", [popup = Ref(*this), booked = booked_, mode = summary_.mode] {
        if (popup && !popup->isLeaving()) {
            popup->goTo(Step::Doubled);
        } else {
            grantRewardAgain(booked);
        }
        AnalyticHelper::logEventResourceFlowTypeSource("Gem", booked.gems, "GameplayX2", gameModeName(mode));
    });
}

void PopupResult::onClickButtonGetGemBonus() {
    groupGemBonus->setActive(false);
    if (!requireRewardedAdOrExplain()) return;
    watchRewardedAd("gem_bonus", [amount = gemBonusAmount_] {
        AdHelper::setLastTimestampGettingGemBonus(float(frame::time()));
        rewards::showPopupReceivedGems(tr("thank_for_watching"), amount);
        AnalyticHelper::logEventResourceFlowTypeSource("Gem", amount, "GemBonus", "Result");
    });
}

// Ways out

void PopupResult::onClickButtonHome() {
    goHome();
    AdManager::hideBanner();
    AnalyticHelper::logEventPopupEndingReaction("home");
}

// A preview from the list may have put another song into the music player.
void PopupResult::onClickButtonRestart() {
    songStart::pausePreview();
    SongLoader::instance().loadSong(summary_.song, [popup = Ref(*this)] {
        if (!popup || popup->isLeaving()) return;
        popup->restartRun();
        AdManager::hideBanner();
        AnalyticHelper::logEventPopupEndingReaction("restart");
    });
}

void PopupResult::onClickButtonNextSong() {
    if (const SongRef next = songAfter(*summary_.song)) playSong(next);
}

void PopupResult::playSong(SongRef song) {
    SongLoader::instance().loadSong(song, [popup = Ref(*this), song] {
        if (!popup || popup->isLeaving()) return;
        popup->Close([song] {
            songStart::enter(song, firstModeWithoutStars(*song));
            AnalyticHelper::logEventPopupEndingReaction("next_song");
        });
    });
}

void PopupResult::leaveForSong(std::function<void()> enterRun) {
    if (isLeaving()) return;
    goTo(Step::Leaving);
    CanvasGroup::of(node()).interactable = false;
    tween::killAll();
    fadeOut([this, enterRun = std::move(enterRun)] {
        enterRun();
        Close();
    });
}

void PopupResult::fadeOut(std::function<void()> onComplete) {
    songbookAnim->play("FadeOut");
    startRoutine(callAfterFade(std::move(onComplete)));
}

void PopupResult::onPreClosed() {
    goTo(Step::Leaving);
    songStart::pausePreview();
    if (sunShineFx) sunShineFx->destroy();
}

void PopupResult::updateItemUI(const std::string& id) {
    listSongs->updateItemUI(id);
}

void PopupResult::onClickButtonShare() {
    startRoutine(shareScreenshot());
    AnalyticHelper::logEventShareRecord(summary_.song->id, gameModeName(summary_.mode), summary_.score);
    AnalyticHelper::logEventPopupEndingReaction("share");
}

Routine PopupResult::shareScreenshot() {
    co_await endOfFrame();
    share::screenshot("share_screenshot", tr("msg_share_cloud"), "Zumbrel");
}
