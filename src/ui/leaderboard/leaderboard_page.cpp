/*
 * Moves the list between loading, empty and filled, and adds the rows over many frames. A page
 * calls showTab first, then showLoading, buildLeaderboardItems or both in turn. Only the routine
 * in addingRows_ takes rows into use, so it is stopped before they are given back. Rows are kept
 * in a pool and reused across tabs.
 */
#include "ui/leaderboard/leaderboard_page.h"

void LeaderboardPage::Close() {
    addingRows_.stop();
    Popup::Close();
}

void LeaderboardPage::keepVerticalLayoutAtZeroPoint() {
    listView->scrollTo(0, 0.5f);
}

void LeaderboardPage::showTab(int index) {
    NetworkAvatar::cancelLoadAll();
    NetworkImage::cancelLoadAll();
    recycleRows();
    listView->hidden().setOffset(0);
    // The index is -1 until the first tab is shown, when there is none to unmark.
    if (currentTabIndex >= 0) tabs[currentTabIndex]->setState1();
    tabs[index]->setState2();
    currentTabIndex = index;
}

void LeaderboardPage::showLoading() {
    groupLoading->setActive(true);
    itemEmpty->setActive(false);
    listView->hidden();
}

void LeaderboardPage::buildLeaderboardItems(std::vector<LeaderboardEntry> records, bool failed) {
    if (isClosing()) return;
    recycleRows();
    groupLoading->setActive(false);
    itemEmpty->setActive(records.empty());
    textEmpty->setText(tr(failed ? "msg_connection_fail" : "leaderboard_empty"));
    // A failure is told in one place: above the rows if there are any, else in the empty notice.
    itemConnectionFail->setActive(failed && !records.empty());
    if (records.empty()) {
        listView->hidden();
    } else {
        addingRows_ = startRoutine(addRows(std::move(records)));
    }
}

void LeaderboardPage::recycleRows() {
    addingRows_.stop();
    for (int place = 0; place < ILvLeaderboard::PODIUM_PLACES; ++place) itemTopLeaderboard->setData(place, nullptr);
    // Counts down to 0, so the next fill takes the pool from its front again and the rows keep the
    // list's order.
    while (rowsInUse_ > 0) {
        ILvLeaderboard& row = *itemLeaderboardPool_[--rowsInUse_];
        row.recycle();
        row.node().setActive(false);
    }
}

// Takes the records by value, because the routine still reads them many frames after its caller
// has returned.
Routine LeaderboardPage::addRows(std::vector<LeaderboardEntry> records) {
    co_await nextFrame();  // this one has had its share of work in reading the records
    co_await nextFrame();  // and the next one lays the page out
    listView->shown(true);
    for (size_t index = 0; index < records.size(); ++index) {
        if (index > 0) co_await nextFrame();  // a row a frame, and a place of the podium too
        if (index < ILvLeaderboard::PODIUM_PLACES) {
            itemTopLeaderboard->setData(int(index), &records[index]);
            continue;
        }
        // Ten records fill the podium and make seven rows; five records after that reuse two of
        // the seven.
        if (rowsInUse_ == itemLeaderboardPool_.size()) {
            itemLeaderboardPool_.push_back(&instantiate(buildItemLeaderboard, listView->content().node()));
        }
        ILvLeaderboard& row = *itemLeaderboardPool_[rowsInUse_++];
        row.node().setActive(true);
        row.setData(int(index), records[index]);
    }
}
