// A song in the list of the home screen or of the result screen: open, or locked by level, gems or an ad.
#pragma once

#include "ui/songs/song_preview_row.h"

// One row can show different songs in turn, so setSong sets all state anew. The click handlers use
// songData without a check, so setSong has to run before any of them.
class ILvSongbook : public Listening<SongPreviewRow, RewardAdReadyEvent, SongRecordChangedEvent> {
public:
    void setSong(SongRef song, int index);
    // Shows the same song again at the same index, for a change in its record.
    void updateUI() { setSong(songData, songIndex); }

    void onClickButtonPlay();
    void onClickButtonPreview() override;
    void onClickButtonPurchaseGems();
    void onClickButtonWatchAd();
    void onClickButtonUnlock();
    void onClickButtonExpand();
    void onClickButtonLeaderboard();
    void onClickButtonFavorite();

    void onCreate() override;
    void onEnable() override;
    void OnEvent(RewardAdReadyEvent event) override;
    void OnEvent(SongRecordChangedEvent event) override;

    // The next mode to play for an open song; Normal while the song is locked.
    GameMode currentSongMode = GameMode::Normal;
    // Stays -1 until the first setSong, and record events are ignored until then.
    int songIndex = -1;
    bool isLockedByAd = false;
    bool isFeatured = false;

    Box* groupUnlocked = nullptr;
    Box* groupLevel = nullptr;
    Box* groupGem = nullptr;
    Box* groupAd = nullptr;
    Label* textUnlockByLevel = nullptr;
    Label* textGemPrice = nullptr;
    Label* textModeCount = nullptr;
    Image* imageFavorite = nullptr;
    Image* imageGameMode = nullptr;
    SongAdButtons adButtons;

private:
    void showProgress();
    void showFavorite();
};

ILvSongbook& buildItemSongbook(Node& parent);
