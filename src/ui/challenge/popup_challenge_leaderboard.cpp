/*
 * Shows the ranking of one season per tab. selectTab shows what is already known, or a loading
 * state, and asks the backend when that is missing or too old. The answer is stored if its season
 * is the one on the challenge screen, and is shown if its tab is still selected. While rows are
 * listed, a better result of the player's own is carried back to the challenge screen.
 */
#include "ui/challenge/popup_challenge_leaderboard.h"

#include <algorithm>

#include "online/challenge/challenge_helper.h"
#include "online/parse_client.h"
#include "ui/challenge/challenge_popups.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/popups/canvas_global.h"

namespace {

// The season of the open challenge screen, if it is that one.
ChallengeData* onScreen(int season) {
    return ChallengeScene::current() ? ChallengeHelper::challengeDataOf(season) : nullptr;
}

// The player may have scored better on another device.
void adoptOwnRow(ChallengeData& shown, const ChallengeRecord& row) {
    // Only a higher total is adopted: with 900 shown, a row of 900 changes nothing. A season
    // without a record of the player's stays without one.
    if (!shown.myRecord || shown.myRecord->total() >= row.tt) return;
    shown.myRecord = MyRecord{row.s1, row.s2, row.s3};
    if (shown.isCurrent) ChallengeHelper::cacheChallengeData(shown);
    ChallengeScene::current()->updateUI();
}

}  // namespace

void challenge::showChallengeLeaderboard() {
    CanvasGlobal::instance->open(buildPopupChallengeLeaderboard);
}

void PopupChallengeLeaderboard::selectTab(int index) {
    // With maxSeason 7, index 2 is season 5. With maxSeason 1, index 1 would be season 0, which
    // the next line refuses.
    const int season = maxSeason - index;
    if (isLoading() || index == currentTabIndex || season < 1) return;
    showTab(index);

    const ChallengeData* shown = onScreen(season);
    const bool isShown = shown != nullptr;
    // A copy, so adoptOwnRow can change the season on screen while showSeason walks through these
    // rows.
    const auto known = isShown ? std::optional(*shown) : ChallengeHelper::getChallengeDataBySeason(season);
    const bool needsReload = isShown ? !ChallengeHelper::isChallengeRecordCacheValid() : !known;
    const bool hasRows = known && known->records && !known->records->empty();
    // Old rows stay visible during a reload. The loading state is only for a season that has no
    // rows to show.
    if (needsReload && !hasRows) {
        showLoading();
    } else {
        showSeason(known);
    }
    // Asked last, so that the answer's rows cannot be covered by the loading state set above.
    if (needsReload) requestSeason(index);
}

void PopupChallengeLeaderboard::requestSeason(int index) {
    const auto onAnswer = [popup = Ref(*this), index](std::optional<ChallengeData> answer) {
        if (answer && onScreen(answer->season)) {
            ChallengeHelper::setChallengeData(*answer);
            EventManager::TriggerEvent(UpdateChallengeLBEvent{});
        }
        // The popup may have closed, or another tab may have been chosen while old rows were
        // showing. The answer is then not shown, though it may have been stored above.
        if (popup && popup->currentTabIndex == index) popup->showSeason(answer, !answer);
    };
    ParseClient::getChallengeRecordBySeason(maxSeason - index, onAnswer);
}

void PopupChallengeLeaderboard::showSeason(const std::optional<ChallengeData>& data, bool failed) {
    std::vector<LeaderboardEntry> entries;
    if (data && data->records) {
        for (const ChallengeRecord& row : *data->records) {
            // A row without a user gets an empty one, so it keeps its place in the ranking.
            entries.push_back({row.user.value_or(ParseUser{}), row.tt});
            if (ChallengeData* shown = onScreen(data->season); shown && row.isOwn()) adoptOwnRow(*shown, row);
        }
    }
    buildLeaderboardItems(std::move(entries), failed);
}

PopupChallengeLeaderboard& buildPopupChallengeLeaderboard(Node& parent) {
    Node& page = buildLeaderboardFrame(parent, "PopupChallengeLeaderboard");
    auto& popup = page.add<PopupChallengeLeaderboard>();
    const ChallengeData* shown = ChallengeHelper::challengeData();
    popup.maxSeason = shown ? shown->season : 0;

    Box& tabs = style::row(page, "Tabs", 0).margin({style::MARGIN, -style::GAP, style::MARGIN, 0});
    // Season 2 as the newest gives two tabs, for seasons 2 and 1. Without challenge data maxSeason
    // is 0 and no tab is made.
    for (int index = 0; index < std::min(popup.maxSeason, PopupChallengeLeaderboard::SEASON_TABS); ++index) {
        const int season = popup.maxSeason - index;
        const Text text = tr("season_number", {{"NUM_SEASON", season}});
        Button& tab = style::tab(tabs, "TabSeason" + std::to_string(season), text);
        tab.onClick([&popup, index] { popup.selectTab(index); });
        popup.tabs.push_back(tab.node().get<TwoStateObject>());
    }
    buildLeaderboardList(popup);
    return popup;
}
