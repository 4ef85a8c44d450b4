// What the two leaderboards share: a page with tabs over a list that is loading, empty or filled a row a frame.
#pragma once

#include <vector>

#include "ui/leaderboard/ilv_leaderboard.h"
#include "ui/popups/popup.h"

class LeaderboardPage : public Popup {
public:
    using Popup::Close;
    void Close() override;
    void keepVerticalLayoutAtZeroPoint();

    std::vector<TwoStateObject*> tabs;
    Node* groupLoading = nullptr;
    Node* itemEmpty = nullptr;
    Label* textEmpty = nullptr;
    Node* itemConnectionFail = nullptr;  // above the rows that this device knows of
    ScrollView* listView = nullptr;
    ILvTopThreeLeaderboard* itemTopLeaderboard = nullptr;

protected:
    /// Marks the tab and stops all work for the one before.
    void showTab(int index);
    void showLoading();
    bool isLoading() const { return groupLoading->isActiveSelf(); }
    /// Replaces whatever is shown. Rows that `failed` are what this device knows while the backend's board can't be
    /// had.
    void buildLeaderboardItems(std::vector<LeaderboardEntry> records, bool failed = false);

    int currentTabIndex = -1;

private:
    void recycleRows();
    Routine addRows(std::vector<LeaderboardEntry> records);

    std::vector<ILvLeaderboard*> itemLeaderboardPool_;  // every row ever made, in the list's order
    size_t rowsInUse_ = 0;                              // the first so many of them
    RoutineHandle addingRows_;
};

/// A `style::page` with the leaderboard's header. What is added to it next stands above the list.
Node& buildLeaderboardFrame(Node& parent, std::string name);
/// Ends the page with the list and its two other states.
void buildLeaderboardList(LeaderboardPage& page);
