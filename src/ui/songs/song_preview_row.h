// The body of every row that previews a song: title, cover, play and pause, the pulse on the beat and the seek bar.
// A row follows any running preview of its song, whoever started it. The scene needs a `SongPreviewer`.
#pragma once

#include "music/song_previewer.h"
#include "ui/songs/preview_progress.h"
#include "ui/songs/song_looks.h"

class SongPreviewRow : public Component {
public:
    struct Pulse {
        float peak = 1.08f;  // scales
        float rest = 1;
        float riseSeconds = 0.2f;
        float fallSeconds = 0.5f;
    };

    virtual void onClickButtonPreview() { startPreview(false); }
    void onClickButtonPausePreview();

    void update() override;

    SongRef songData;
    std::shared_ptr<PreviewData> previewData;
    bool isPreviewing = false;
    Pulse pulse;

    Label* textTitle = nullptr;
    Image* songCover = nullptr;
    Node* zoomOnBeat = nullptr;
    Graphic* imageOnBeat = nullptr;
    IconPlayPause* iconPlayPause = nullptr;
    CanvasGroup* iconPause = nullptr;
    // A row may lack these.
    Shape* itemBackground = nullptr;
    Label* textArtist = nullptr;
    Image* imageDifficulty = nullptr;
    PreviewProgress* previewProgress = nullptr;

protected:
    /// Shows the song, and lets go of the preview of the one before, which plays on.
    void showSong(SongRef song);
    void setFeatured(bool featured);
    void startPreview(bool isSilent);

    /// Does both of the following.
    virtual void onPreviewBeat();
    void zoom();
    void flash();

private:
    PreviewCallbacks callbacks();
    void follow(std::shared_ptr<PreviewData> preview);
    void showResumed();
    void showPaused();
};

inline constexpr float SONG_ROW_HEIGHT = 128;

/// A cover that is also the preview's play and pause button. Wires all that a row must have but its title.
Box& buildSongCover(SongPreviewRow& row, Node& parent, float side, float radius);

/// Gives a `style::panel` that carries the row its cover, its texts (in a column "Texts") and its seek bar.
/// What is added to the panel afterwards stands on the right.
void buildSongRowBody(SongPreviewRow& row);

/// "ButtonPlay", in mint.
Button& buildButtonPlay(Node& parent);
/// "ButtonLeaderboard", a quiet icon.
Button& buildButtonLeaderboard(Node& parent);

/// "ButtonWatchAd" in its two looks. The dimmed one can be pressed too, to learn that no ad is ready.
struct SongAdButtons {
    void showAdReady(bool isReady) const;

    Button* buttonAdEnabled = nullptr;
    Button* buttonAdDisabled = nullptr;
};

SongAdButtons buildSongAdButtons(Node& parent, const std::function<void()>& onClick);
