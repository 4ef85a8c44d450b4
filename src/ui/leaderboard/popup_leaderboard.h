// A song's best players, with a tab for each game mode.
#pragma once

#include <map>

#include "music/song_data.h"
#include "state/game_mode.h"
#include "ui/leaderboard/leaderboard_page.h"

class PopupLeaderboard : public LeaderboardPage {
public:
    /// A mode without a tab shows the first.
    void loadData(const SongData& song, GameMode mode);
    void selectTab(int tabIndex);

    std::vector<GameMode> listArrangedMode;  // of each tab
    Image* songCover = nullptr;
    Label* textSongTitle = nullptr;
    Label* textDifficulty = nullptr;
    Label* textMode = nullptr;

private:
    void loadRows(GameMode mode);

    std::string songId_;
    std::map<GameMode, std::vector<LeaderboardEntry>> leaderboardData_;
    unsigned selections_ = 0;  // tells the answer to the newest from late ones
};

PopupLeaderboard& buildPopupLeaderboard(Node& parent);

namespace leaderboard {

/// Opens on that mode's board.
void openPopupLeaderboard(const SongData& song, GameMode mode);

}  // namespace leaderboard
