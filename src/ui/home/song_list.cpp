/*
 * Scrolls a long list with few rows by reusing those that leave the window. showCategory picks the
 * songs and gives the layout its full height; moveWindow, run then and on each lateUpdate,
 * recycles and takes rows at both ends. Throughout, rows_[i] shows songs_[first_ + i].
 */
#include "ui/home/song_list.h"

#include "music/song_helper.h"
#include "ui/home/ilv_songbook.h"

namespace {

constexpr float PITCH = SONG_ROW_HEIGHT + style::GAP;
constexpr int SPARE_ROWS = 6;  // beyond each edge of the screen

bool belongsTo(const SongData& song, int category) {
    if (category == SongHelper::FAVORITE_COLLECTION_ID) return SongHelper::isFavoriteSong(song.id);
    return int(song.difficulty) == category;
}

}  // namespace

void SongList::showCategory(int category) {
    // The old rows must go before the songs change, or moveWindow would keep those whose places
    // still fit, showing songs of the former category.
    for (; !rows_.empty(); rows_.pop_back()) recycle(*rows_.back());
    songs_.clear();
    for (int index = 0; const SongRef& song : SongData::listSong()) {
        song->songIndex = index++;
        if (belongsTo(*song, category)) songs_.push_back(song);
    }
    // Each song counts a row and a gap, except that the last has no gap. With no songs this would
    // be negative, hence the 0.
    listSongLayout_.height(std::max(0.0f, float(songs_.size()) * PITCH - style::GAP));
    moveWindow();
}

void SongList::updateItemUI(const std::string& id) {
    for (ILvSongbook* row : rows_) {
        if (row->songData->id == id) row->updateUI();
    }
}

void SongList::moveWindow() {
    const float screenHeight = Canvas::extent().y;
    const int total = int(songs_.size());
    const int count = std::min(total, int(screenHeight / PITCH) + 2 * SPARE_ROWS);
    // How far the list's top has moved above the top of the screen, with the canvas's origin at
    // its centre. It does not matter when every song has a row.
    const float aboveScreen = count < total ? listSongLayout_.canvasRect().max.y - screenHeight / 2 : 0;
    // With a pitch of 160 and 1600 scrolled past, the window starts at 10 - 6 = 4. The clamp keeps
    // it within the songs at both ends.
    const int first = std::clamp(int(aboveScreen / PITCH) - SPARE_ROWS, 0, total - count);
    const auto end = [this] { return first_ + int(rows_.size()); };
    if (first == first_ && first + count == end()) return;

    // Rows outside the new window go to the pool first, so that the loops below can take them
    // again. After a jump beyond the whole window none is left, and first_ is simply set.
    for (; !rows_.empty() && first_ < first; ++first_, rows_.pop_front()) recycle(*rows_.front());
    for (; !rows_.empty() && end() > first + count; rows_.pop_back()) recycle(*rows_.back());
    if (rows_.empty()) first_ = first;
    while (first_ > first) {
        rows_.push_front(&takeRow(--first_));
        // A pooled row may stand anywhere among the children, so its place has to be set for the
        // layout to follow rows_.
        rows_.front()->node().setSiblingIndex(0);
    }
    while (end() < first + count) {
        rows_.push_back(&takeRow(end()));
        rows_.back()->node().moveToLast();
    }
    // The padding stands for the absent rows above, each with its gap: for first_ = 4 it is four
    // pitches.
    listSongLayout_.padding({.top = float(first_) * PITCH});
}

ILvSongbook& SongList::takeRow(int place) {
    if (itemSongPool_.empty()) itemSongPool_.push_back(&instantiate(buildItemSongbook, node()));
    ILvSongbook& row = *itemSongPool_.back();
    itemSongPool_.pop_back();
    const SongRef& song = songs_[size_t(place)];
    row.node().setActive(true).setName(song->id);
    row.setSong(song, song->songIndex);
    return row;
}

void SongList::recycle(ILvSongbook& row) {
    row.node().setActive(false);
    itemSongPool_.push_back(&row);
}

SongList& buildSongList(Node& parent) {
    return style::column(parent, "ListSongLayout", style::GAP).height(0).node().add<SongList>();
}
