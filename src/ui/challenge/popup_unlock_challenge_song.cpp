/*
 * Sells a closed challenge song for gems. The caller opens the popup and then hands it the song
 * with setSongData. On purchase it checks that the season still runs and that the gems suffice,
 * and only then charges, unlocks the song and refreshes its row.
 */
#include "ui/challenge/popup_unlock_challenge_song.h"

#include "core/sound_effect.h"
#include "music/song_cover_data.h"
#include "online/challenge/challenge_helper.h"
#include "services/analytic_helper.h"
#include "state/gem_helper.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/gem_check.h"
#include "ui/songs/popup_unlock_song.h"

PopupUnlockChallengeSong& challenge::showPopupUnlockChallengeSong() {
    return CanvasGlobal::instance->open(buildPopupUnlockChallengeSong);
}

void PopupUnlockChallengeSong::setSongData(ChallengeSongData song) {
    // From here on the song is read from data, as the parameter has been moved from.
    data = std::move(song);
    songCover->setPicture(SongCoverData::coverOf(*data.songData));
    textSongTitle->setText(data.songData->title);
}

void PopupUnlockChallengeSong::onClickButtonUnlock() {
    const std::string& songId = data.songData->id;
    const ChallengeData* season = ChallengeHelper::challengeData();
    // A song number of 0 means that the season on screen does not have this song. The popup then
    // closes without a charge.
    if (!season || !season->isCurrent || season->songNumber(songId) == 0) return Close();  // it ended meanwhile
    if (!requireGemsOrExplain(UNLOCK_PRICE)) return;

    GemHelper::updateToATTL(-UNLOCK_PRICE);
    ChallengeHelper::setSongUnlocked(songId);
    // The challenge screen may be gone by now. The unlock is already recorded, so only the refresh
    // of the row is skipped.
    if (ChallengeScene* screen = ChallengeScene::current()) screen->updateItemUI(songId);
    Close();
    playSound("purchase");
    AnalyticHelper::logEventResourceFlowTypeSink("Gem", UNLOCK_PRICE, "Challenge", "UnlockChallengeSong");
}

PopupUnlockChallengeSong& buildPopupUnlockChallengeSong(Node& parent) {
    Node& card = style::card(parent, "PopupUnlockChallengeSong");
    auto& popup = card.add<PopupUnlockChallengeSong>();
    const UnlockOffer offer = buildUnlockOffer(popup, PopupUnlockChallengeSong::UNLOCK_PRICE);
    popup.songCover = &offer.songCover;
    popup.textSongTitle = &offer.textSongTitle;
    offer.textCondition.setText(tr("challenge_unlock_hint"));
    offer.buttonUnlock.onClick(popup, &PopupUnlockChallengeSong::onClickButtonUnlock);
    return popup;
}
