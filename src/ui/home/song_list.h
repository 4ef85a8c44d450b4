// The songs of one tab as a column of `ILvSongbook` rows, each named after its song, to be put into a scrolling list.
// Only the songs on or near the screen have rows, so a thousand cost no more than thirty.
#pragma once

#include <deque>
#include <vector>

#include "engine/ui/box.h"
#include "music/song_data.h"

class ILvSongbook;

class SongList : public Component {
public:
    /// A difficulty's number, or `SongHelper::FAVORITE_COLLECTION_ID`. Numbers every song of the catalogue.
    void showCategory(int category);
    const std::vector<SongRef>& songs() const { return songs_; }
    void updateItemUI(const std::string& id);

    void lateUpdate() override { moveWindow(); }

private:
    void moveWindow();
    ILvSongbook& takeRow(int place);
    void recycle(ILvSongbook& row);

    Box& listSongLayout_ = Box::of(node());
    std::vector<SongRef> songs_;
    std::deque<ILvSongbook*> rows_;  // of the songs from `first_` on
    int first_ = 0;
    std::vector<ILvSongbook*> itemSongPool_;
};

SongList& buildSongList(Node& parent);
