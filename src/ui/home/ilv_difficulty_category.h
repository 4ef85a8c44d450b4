// A tab of the song list.
#pragma once

#include "core/style.h"

class ILvDifficultyCategory : public Component {
public:
    /// The tab that has the focus.
    static inline Ref<ILvDifficultyCategory> currentItem;

    /// A difficulty's number, or `SongHelper::FAVORITE_COLLECTION_ID`.
    void setData(int category);
    void onItemClick();

    int difficulty = 0;

private:
    void setFocused(bool focused);
};

ILvDifficultyCategory& buildDifficultyTab(Node& parent, std::string name, Text text);
