// The best players of the season on the challenge screen and of the two before it.
#pragma once

#include <optional>

#include "online/challenge/challenge_data.h"
#include "ui/leaderboard/leaderboard_page.h"

class PopupChallengeLeaderboard : public LeaderboardPage {
public:
    static constexpr int SEASON_TABS = 3;

    /// 0 is the newest season.
    void selectTab(int index);

    void onCreate() override { selectTab(0); }

    int maxSeason = 0;

private:
    void requestSeason(int index);
    void showSeason(const std::optional<ChallengeData>& data, bool failed = false);
};

PopupChallengeLeaderboard& buildPopupChallengeLeaderboard(Node& parent);
