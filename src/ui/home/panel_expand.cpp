/*
 * Fills and runs the panel of a song's modes. setSongData sets the head and hands the song to each
 * row, whose setData then shows either the unlocked or the locked group. The list starts at height
 * 0 and is tweened open and shut.
 */
#include "ui/home/panel_expand.h"

#include "engine/tween/tween.h"
#include "music/song_cover_data.h"
#include "state/game_progress.h"
#include "ui/leaderboard/popup_leaderboard.h"
#include "ui/popups/canvas_global.h"
#include "ui/rewards/rewarded_ad.h"
#include "ui/songs/song_rules.h"
#include "ui/songs/song_start.h"

void StarCounter::setNumStars(int count) {
    // Only the picture whose place equals the count is active: for 2, the places 1, 2 and 3 become
    // off, on, off. A count outside 1 to 3 matches none and hides them all.
    for (int place = 1; Node * picture : stars) picture->setActive(place++ == count);
}

void ILvPanelExpand::setData(SongRef song) {
    songData = std::move(song);
    const bool isOpen = songRules::isModeOpen(*songData, gameMode);
    groupUnlocked->shown(isOpen);
    groupLocked->shown(!isOpen);
    starCounter->node().setActive(isOpen);
    starCounter->setNumStars(GameProgress::getSongStars(songData->id, gameMode));

    const GameModeSprite sprite = getGameModeSprite(gameMode);
    const bool isNext = songRules::modeProgress(*songData).next == gameMode;
    (isNext ? sprite.iconFocus : sprite.iconNormal).showOn(*modeIcon->icon);
}

void ILvPanelExpand::onClickButtonPlay() {
    // The panel is looked up when the callback runs, because it may be gone by then.
    songStart::play(songData, gameMode, [] {
        if (PanelExpand::instance) PanelExpand::instance->Close();
    });
}

void ILvPanelExpand::onClickButtonLeaderboard() {
    leaderboard::openPopupLeaderboard(*songData, gameMode);
}

void ILvPanelExpand::onClickButtonAd() {
    if (!requireRewardedAdOrExplain()) return;
    // The ad ends later, when the row may be gone or show another song. So the unlock uses copies
    // of song and mode and happens either way. setData must precede onClickButtonPlay, which plays
    // whatever songData holds.
    watchRewardedAd("PlayMode_" + gameModeName(gameMode), [row = Ref(*this), song = songData, mode = gameMode] {
        GameModeHelper::setUnlockMode(mode, song->id);
        if (!row) return;
        row->setData(song);
        row->onClickButtonPlay();
    });
}

void PanelExpand::onCreate() {
    constexpr float ROOM_TO_LEAVE = 370;  // for the card's head, and for a banner under the centred card
    instance = this;
    // The open height is the smaller of the content's and the room on the screen. On a canvas 1280
    // high the limit is 910: a list of 700 opens to 700, one of 1500 to 910 and scrolls.
    listviewHeight = std::min(listview->content().rect().height(), Canvas::extent().y - ROOM_TO_LEAVE);
    listview->height(0);
}

void PanelExpand::setSongData(const SongRef& song) {
    songCover->setPicture(SongCoverData::coverOf(*song));
    textSongTitle->setText(song->title);
    showDifficulty(*textDifficulty, song->difficulty);
    for (ILvPanelExpand* item : listItem) item->setData(song);
}

void PanelExpand::resizeListview(float height, float seconds) {
    // Without this, an opening and a closing tween could both set the height. The new one starts
    // from the present height, so a change of direction does not jump.
    tween::kill(*listview);
    tween::value(*listview, listview->box().layout().size.y, height, seconds,
                 [this](float now) { listview->height(now); });
}

void PanelExpand::Close() {
    Close([] {
        if (SongListScreen* screen = SongListScreen::current()) screen->backFromPageSelectMode();
    });
}
