// The rows of a season's songs: to play while it runs, and as a summary once it has ended.
#pragma once

#include "online/challenge/challenge_data.h"
#include "ui/songs/song_preview_row.h"

class ILvChallengeSong : public SongPreviewRow {
public:
    static constexpr int RETRY_PRICE = 10;

    void setSong(ChallengeSongData data);

    void onClickButtonPreview() override;
    void onClickButtonPlay() { play(0); }
    void onClickButtonUnlock();
    void onClickButtonRetryGems() { play(RETRY_PRICE); }
    void onClickButtonRetryAd();
    void onClickButtonSongModeQuestion();

    ChallengeSongData challengeSongData;

    Label* textSongMode = nullptr;
    Label* textScore = nullptr;
    Label* textCompletionPercent = nullptr;
    ProgressBar* completionBar = nullptr;
    Box* groupUnlocked = nullptr;
    Box* groupLocked = nullptr;
    Button* buttonPlay = nullptr;
    Button* buttonGem = nullptr;
    Button* buttonAd = nullptr;
    Button* buttonUnlock = nullptr;

private:
    /// The price is taken once nothing can keep the run from starting.
    void play(int price);
};

class ILvChallengeSummary : public Component {
public:
    void setSong(const ChallengeSongData& data);

    Image* songCover = nullptr;
    Image* imageDifficulty = nullptr;
    Label* textSongTitle = nullptr;
    Label* textSongMode = nullptr;
    Label* textScore = nullptr;
};

ILvChallengeSong& buildItemChallengeSong(Node& parent, std::string name);
ILvChallengeSummary& buildItemChallengeSummary(Node& parent, std::string name);
