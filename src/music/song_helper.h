// What is remembered about songs: unlocks, downloaded revisions, favourites and the last tab of the list.
#pragma once

#include <string>
#include <vector>

#include "music/song_data.h"

class SongHelper {
public:
    // The favourites tab; the other tabs have their difficulty's number.
    static constexpr int FAVORITE_COLLECTION_ID = 99;

    static bool isSongUnlocked(const std::string& id);
    static void setUnlocked(const std::string& id);         // and tells the backend
    static void setUnlockedToLocal(const std::string& id);  // for what the backend told us

    // Also true for a song of revision 0 that was never downloaded.
    static bool isLatestRevision(const SongData& song);
    static void storeRevision(const SongData& song);

    static void initListFavorite();
    static const std::vector<std::string>& listFavorite();  // in the order added
    static bool isFavoriteSong(const std::string& id);
    static void addToFavorite(const std::string& id);
    static void removeFromFavorite(const std::string& id);

    static int getLastDifficultyCategory();
    static void setLastDifficultyCategory(int id);

    // The same song one step harder; may be empty.
    static SongRef findPossibleSongInNextDifficulty(const SongRef& song);
};
