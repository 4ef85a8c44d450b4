/*
 * Fills the challenge rows and carries out their buttons. setSong chooses which groups and buttons
 * show and keeps the song's data, which the click handlers read later. Free, gem and ad runs all
 * meet in play, which differs only by price: it checks gems and sign-in, loads the song, checks
 * again, charges, and leaves the challenge screen for the run. The summary row only displays.
 */
#include "ui/challenge/ilv_challenge_song.h"

#include "engine/scene/rng.h"
#include "music/song_cover_data.h"
#include "music/song_loader.h"
#include "services/analytic_helper.h"
#include "state/client_user.h"
#include "state/gem_helper.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/challenge/popup_unlock_challenge_song.h"
#include "ui/popups/canvas_global.h"
#include "ui/popups/dialogs.h"
#include "ui/popups/home_screen.h"
#include "ui/profile/profile_popups.h"
#include "ui/rewards/gem_check.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/songs/song_start.h"

namespace {

// When nobody is signed in, this opens a question and returns false at once. Nothing resumes the
// refused action after the login, so the player has to press the button again.
bool requireSignIn() {
    if (ClientUser::main().isSignedIn()) return true;
    askYesOrNo(tr("login_enter_challenge"), [] { profile::showPopupLogin(); });
    return false;
}

}  // namespace

void ILvChallengeSong::setSong(ChallengeSongData data) {
    showSong(data.songData);
    textSongMode->setText(GameModeInfo::getGameModeLocalized(data.songMode));
    textScore->setText(style::number(data.score));
    textCompletionPercent->setText(std::to_string(data.completionPercent) + "%");
    // The cast keeps the fraction, so half of GROUP_COMPLETE fills the bar to 0.5.
    completionBar->setValue(float(data.completionPercent) / ChallengeData::GROUP_COMPLETE);

    const bool isComplete = data.completionPercent == ChallengeData::GROUP_COMPLETE;
    // Drawn anew on each setSong, so a refresh can turn a completed song's gem button into the ad
    // button or back.
    const bool retriesForGems = isComplete && rng::range(0, 3) < 2;
    groupUnlocked->shown(data.isUnlocked);
    groupLocked->shown(!data.isUnlocked);
    buttonUnlock->shown(!data.isUnlocked);
    buttonPlay->shown(data.isUnlocked && !isComplete);
    buttonGem->shown(retriesForGems);
    buttonAd->shown(isComplete && !retriesForGems);
    setFeatured(isComplete);
    // Moved last, because the lines above still read data.
    challengeSongData = std::move(data);
}

void ILvChallengeSong::onClickButtonPreview() {
    HomeScreen::get().setCurrentSong(songData, GameMode::Normal);
    startPreview(false);
}

void ILvChallengeSong::play(int price) {
    // Gems come first: a player who is short of them gets that explanation and is not asked to
    // sign in.
    if (!requireGemsOrExplain(price) || !requireSignIn()) return;
    const auto onLoaded = [row = Ref(*this), song = songData, mode = challengeSongData.songMode, price] {
        // While the song loaded, the screen may have been left or its season may have ended.
        const bool isStillOffered = row && row->node().isActive() && row->songData->id == song->id;
        // Gems are checked a second time because they may have been spent during the load.
        // Returning here costs the player nothing, since the charge comes below.
        if (!isStillOffered || !ChallengeScene::current() || !requireGemsOrExplain(price)) return;
        if (price > 0) {
            GemHelper::updateToATTL(-price);
            AnalyticHelper::logEventResourceFlowTypeSink("Gem", price, "Challenge", "Replay");
        }
        songStart::pausePreview();
        ChallengeScene::current()->fadeOut([song, mode] { songStart::enter(song, mode, RunKind::Challenge); });
    };
    SongLoader::instance().loadSong(songData, onLoaded);
}

void ILvChallengeSong::onClickButtonUnlock() {
    if (requireSignIn()) challenge::showPopupUnlockChallengeSong().setSongData(challengeSongData);
}

void ILvChallengeSong::onClickButtonRetryAd() {
    // The retry goes through play(0), so it passes the same checks as a first run but takes no
    // gems.
    watchRewardedAd("challenge_retry", boundTo(*this, &ILvChallengeSong::onClickButtonPlay));
}

void ILvChallengeSong::onClickButtonSongModeQuestion() {
    const GameMode mode = challengeSongData.songMode;
    showMessage(GameModeInfo::getGameModeDescriptionLocalized(mode), GameModeInfo::getGameModeLocalized(mode));
}

void ILvChallengeSummary::setSong(const ChallengeSongData& data) {
    songCover->setPicture(SongCoverData::coverOf(*data.songData));
    showDifficulty(*imageDifficulty, data.songData->difficulty);
    textSongTitle->setText(data.songData->title);
    textSongMode->setText(GameModeInfo::getGameModeLocalized(data.songMode));
    textScore->setText(style::number(data.score));
}
