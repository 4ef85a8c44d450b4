#include "ui/challenge/popup_challenge_leaderboard.h"

#include <algorithm>

#include "online/challenge/challenge_helper.h"
#include "online/parse_client.h"
#include "ui/challenge/challenge_scene.h"
#include "ui/popups/canvas_global.h"

namespace {

bool isOnScreen(int season) {
    return ChallengeScene::current() && ChallengeHelper::challengeData()->season == season;
}

// The player may have scored better on another device.
void adoptOwnRow(const ChallengeRecord& row) {
    ChallengeData& shown = *ChallengeHelper::challengeData();
    if (!shown.myRecord || shown.myRecord->total() >= row.tt) return;
    shown.myRecord = MyRecord{row.s1, row.s2, row.s3};
    if (shown.isCurrent) ChallengeHelper::cacheChallengeData(shown);
    ChallengeScene::current()->updateUI();
}

}  // namespace

void CanvasGlobal::showChallengeLeaderboard() {
    open(buildPopupChallengeLeaderboard);
}

void PopupChallengeLeaderboard::selectTab(int index) {
    const int season = maxSeason - index;
    if (isLoading() || index == currentTabIndex || season < 1) return;
    showTab(index);

    const bool isShown = isOnScreen(season);
    const auto known = isShown ? ChallengeHelper::challengeData() : ChallengeHelper::getChallengeDataBySeason(season);
    const bool needsReload = isShown ? !ChallengeHelper::isChallengeRecordCacheValid() : !known;
    const bool hasRows = known && known->records && !known->records->empty();
    if (needsReload && !hasRows) {
        showLoading();
    } else {
        showSeason(known);
    }
    if (needsReload) requestSeason(index);
}

void PopupChallengeLeaderboard::requestSeason(int index) {
    const auto onAnswer = [popup = Ref(*this), index](std::optional<ChallengeData> answer) {
        if (answer && isOnScreen(answer->season)) {
            ChallengeHelper::challengeData() = answer;
            EventManager::TriggerEvent(UpdateChallengeLBEvent{});
        }
        if (popup && popup->currentTabIndex == index) popup->showSeason(answer);
    };
    ParseClient::getChallengeRecordBySeason(maxSeason - index, onAnswer);
}

void PopupChallengeLeaderboard::showSeason(const std::optional<ChallengeData>& data) {
    std::vector<LeaderboardEntry> entries;
    if (data && data->records) {
        for (const ChallengeRecord& row : *data->records) {
            entries.push_back({row.user.value_or(ParseUser{}), row.tt});
            if (row.isOwn() && isOnScreen(data->season)) adoptOwnRow(row);
        }
    }
    buildLeaderboardItems(std::move(entries));
}

PopupChallengeLeaderboard& buildPopupChallengeLeaderboard(Node& parent) {
    Node& page = buildLeaderboardFrame(parent, "PopupChallengeLeaderboard");
    auto& popup = page.add<PopupChallengeLeaderboard>();
    popup.maxSeason = ChallengeHelper::challengeData()->season;

    Box& tabs = style::row(page, "Tabs", 0).margin({style::MARGIN, -style::GAP, style::MARGIN, 0});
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
