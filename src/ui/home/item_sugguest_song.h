// The card at the head of the home screen with the song that its Start button plays.
#pragma once

#include "ui/songs/song_preview_row.h"

class SuggestedSongRow : public SongPreviewRow {
public:
    /// Without `playPreview` it only shows the song.
    void previewTheSong(SongRef song, GameMode mode, bool playPreview, bool isSilent);
    void onClickButtonPlayPause();

    GameMode songMode = GameMode::Normal;
    Image* imageGameMode = nullptr;
    Label* textGameMode = nullptr;
};

/// Its halo pulses to any preview.
class ItemSugguestSongV2 : public Listening<SuggestedSongRow, PreviewBeatEvent> {
public:
    void OnEvent(PreviewBeatEvent /*event*/) override { zoom(); }

protected:
    void onPreviewBeat() override {}
};

/// The variant with a turning record, which flashes to its own preview and plays the song when pressed.
class ItemSugguestSong : public SuggestedSongRow {
public:
    void onClickButtonDisk();
    void update() override;

    Node* disk = nullptr;

protected:
    void onPreviewBeat() override { flash(); }
};

/// What is added to its column "Texts" stands under the title.
ItemSugguestSongV2& buildItemSugguestSongV2(Node& parent);
ItemSugguestSong& buildItemSugguestSong(Node& parent);
