/*
 * Keeps the player's facts about songs in the preferences, most of them under a prefix joined to
 * the song's id. Favourites are also held in memory: initListFavorite has to fill that list before
 * it is asked or changed, because a change writes the whole list back over the stored one. The
 * search for a harder version goes through the current catalogue instead.
 */
#include "music/song_helper.h"

#include <algorithm>

#include "core/prefs_x.h"
#include "engine/io/prefs.h"
#include "state/player_sync.h"

namespace {

constexpr const char* UNLOCKED_PREFIX = "song_unlocked";
constexpr const char* REVISION_PREFIX = "revision_";
constexpr const char* FAVORITES_KEY = "favorite_songs";
constexpr const char* LAST_TAB_KEY = "last_difficulty_category";

std::vector<std::string> favorites;

}  // namespace

bool SongHelper::isSongUnlocked(const std::string& id) {
    return PrefsX::getBool(UNLOCKED_PREFIX + id);
}

void SongHelper::setUnlocked(const std::string& id) {
    setUnlockedToLocal(id);
    PlayerSync::get().sendSongUnlocked(id);
}

void SongHelper::setUnlockedToLocal(const std::string& id) {
    PrefsX::setBool(UNLOCKED_PREFIX + id, true);
}

bool SongHelper::isLatestRevision(const SongData& song) {
    // Equality, not order: a stored 5 is out of date for revision 6 and for revision 4 alike.
    return prefs::getInt(REVISION_PREFIX + song.id) == song.revision;
}

void SongHelper::storeRevision(const SongData& song) {
    prefs::setInt(REVISION_PREFIX + song.id, song.revision);
}

void SongHelper::initListFavorite() {
    favorites = PrefsX::getStringArray(FAVORITES_KEY);
}

const std::vector<std::string>& SongHelper::listFavorite() {
    return favorites;
}

bool SongHelper::isFavoriteSong(const std::string& id) {
    return std::ranges::find(favorites, id) != favorites.end();
}

void SongHelper::addToFavorite(const std::string& id) {
    if (isFavoriteSong(id)) return;
    favorites.push_back(id);
    // The new id is the last one, so this takes back just that id when the list can't be stored.
    if (!PrefsX::setStringArray(FAVORITES_KEY, favorites)) favorites.pop_back();  // it would block all later ones
}

void SongHelper::removeFromFavorite(const std::string& id) {
    if (std::erase(favorites, id) > 0) PrefsX::setStringArray(FAVORITES_KEY, favorites);
}

int SongHelper::getLastDifficultyCategory() {
    return prefs::getInt(LAST_TAB_KEY);
}

void SongHelper::setLastDifficultyCategory(int id) {
    prefs::setInt(LAST_TAB_KEY, id);
}

SongRef SongHelper::findPossibleSongInNextDifficulty(const SongRef& song) {
    using enum SongDifficulty;
    // Songs without an ssid share the value 0, so they must not be matched with each other.
    if (!song || song->ssid <= 0 || (song->difficulty != Easy && song->difficulty != Normal)) return nullptr;
    const SongDifficulty next = song->difficulty == Easy ? Normal : Hard;
    // Only the very next step counts: an easy song with a hard version but no normal one gets
    // nothing. The first match in catalogue order wins.
    for (const SongRef& other : SongData::listSong()) {
        if (other->ssid == song->ssid && other->difficulty == next) return other;
    }
    return nullptr;
}
