// The panel of a song's game modes, each with its stars, its leaderboard and a way to play it.
#pragma once

#include <vector>

#include "ui/popups/popup.h"
#include "ui/songs/song_looks.h"

class StarCounter : public Component {
public:
    /// Shows the picture of that many stars; none for 0.
    void setNumStars(int count);

    std::array<Node*, 3> stars{};
};

class ILvPanelExpand : public Component {
public:
    void setData(SongRef song);

    void onClickButtonPlay();
    void onClickButtonLeaderboard();
    void onClickButtonAd();

    GameMode gameMode = GameMode::Normal;
    SongRef songData;

    GameModeIcon* modeIcon = nullptr;
    Box* groupUnlocked = nullptr;
    Box* groupLocked = nullptr;
    StarCounter* starCounter = nullptr;
    Label* textModeName = nullptr;
    Label* textDescription = nullptr;
};

class PanelExpand : public Popup {
public:
    static inline Ref<PanelExpand> instance;

    void setSongData(const SongRef& song);
    void fadeInListview() { resizeListview(listviewHeight, 0.3f); }
    void fadeOutListview() { resizeListview(0, 0.25f); }

    using Popup::Close;
    void Close() override;
    void onCreate() override;

    std::vector<ILvPanelExpand*> listItem;
    Image* songCover = nullptr;
    Label* textSongTitle = nullptr;
    Label* textDifficulty = nullptr;
    ScrollView* listview = nullptr;
    float listviewHeight = 0;

protected:
    void onPreClosed() override { fadeOutListview(); }

private:
    void resizeListview(float height, float seconds);
};

PanelExpand& buildPanelExpand(Node& parent);
