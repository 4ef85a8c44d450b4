// A song that a new level has opened, or has brought within reach of a rewarded ad.
#pragma once

#include "ui/songs/song_preview_row.h"

class ILvSongLevelUp : public SongPreviewRow {
public:
    void setSong(SongRef song);

    void onClickButtonPlay();
    void onClickButtonWatchAd();

    GameMode currentSongMode = GameMode::Normal;

    Node* groupUnlocked = nullptr;
    Node* groupAd = nullptr;
    SongAdButtons adButtons;
};

ILvSongLevelUp& buildItemSongLevelUp(Node& parent);
