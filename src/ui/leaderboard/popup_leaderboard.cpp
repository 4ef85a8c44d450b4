/*
 * Shows a song's records for one mode at a time. Choosing a tab clears the page, then loadRows
 * either shows the records this popup already holds or asks LeaderboardHelper for them. Each
 * answer is kept under its mode, but only the one to the newest choice is shown.
 */
#include "ui/leaderboard/popup_leaderboard.h"

#include <algorithm>

#include "music/song_cover_data.h"
#include "online/leaderboard_helper.h"
#include "ui/popups/canvas_global.h"
#include "ui/songs/song_looks.h"

void leaderboard::openPopupLeaderboard(const SongData& song, GameMode mode) {
    CanvasGlobal::instance->open(buildPopupLeaderboard).loadData(song, mode);
}

void PopupLeaderboard::loadData(const SongData& song, GameMode mode) {
    songId_ = song.id;
    songCover->setPicture(SongCoverData::coverOf(song));
    textSongTitle->setText(song.title);
    showDifficulty(*textDifficulty, song.difficulty);
    const auto tab = std::ranges::find(listArrangedMode, mode);
    selectTab(tab == listArrangedMode.end() ? 0 : int(tab - listArrangedMode.begin()));
}

void PopupLeaderboard::selectTab(int tabIndex) {
    // An index of -1 becomes the first tab and one too high the last. At least one tab must exist,
    // or the upper bound would fall below the lower.
    showTab(std::clamp(tabIndex, 0, int(tabs.size()) - 1));
    const GameMode mode = listArrangedMode[currentTabIndex];
    textMode->setText(GameModeInfo::getGameModeLocalized(mode));
    loadRows(mode);
}

void PopupLeaderboard::loadRows(GameMode mode) {
    // Counted even if kept records are shown at once, so a late answer for another tab can't
    // replace them.
    const unsigned selection = ++selections_;
    if (LeaderboardHelper::isCacheGlobalExpired(songId_, mode)) {
        showLoading();
    } else if (leaderboardData_.contains(mode)) {
        return buildLeaderboardItems(leaderboardData_[mode]);
    }
    const auto onRows = [popup = Ref(*this), mode, selection](LeaderboardHelper::Rows rows, bool failed) {
        if (!popup) return;
        std::vector<LeaderboardEntry>& records = popup->leaderboardData_[mode] = {};
        for (SongRecord& row : rows) records.push_back({std::move(row.user), row.score});
        if (selection == popup->selections_) popup->buildLeaderboardItems(records, failed);
    };
    LeaderboardHelper::load(songId_, mode, onRows);
}
