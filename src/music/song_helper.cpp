#include "music/song_helper.h"

#include <algorithm>

#include "core/prefs_x.h"
#include "engine/io/prefs.h"
#include "state/player_sync.h"

namespace {

constexpr const char* unlockedPrefix = "song_unlocked";
constexpr const char* revisionPrefix = "revision_";
constexpr const char* favoritesKey = "favorite_songs";
constexpr const char* lastTabKey = "last_difficulty_category";

std::vector<std::string> favorites;

}  // namespace

bool SongHelper::isSongUnlocked(const std::string& id) {
    return PrefsX::getBool(unlockedPrefix + id);
}

void SongHelper::setUnlocked(const std::string& id) {
    setUnlockedToLocal(id);
    PlayerSync::get().sendSongUnlocked(id);
}

void SongHelper::setUnlockedToLocal(const std::string& id) {
    PrefsX::setBool(unlockedPrefix + id, true);
}

bool SongHelper::isLatestRevision(const SongData& song) {
    return prefs::getInt(revisionPrefix + song.id) == song.revision;
}

void SongHelper::storeRevision(const SongData& song) {
    prefs::setInt(revisionPrefix + song.id, song.revision);
}

void SongHelper::initListFavorite() {
    favorites = PrefsX::getStringArray(favoritesKey);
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
    PrefsX::setStringArray(favoritesKey, favorites);
}

void SongHelper::removeFromFavorite(const std::string& id) {
    if (std::erase(favorites, id) > 0) PrefsX::setStringArray(favoritesKey, favorites);
}

int SongHelper::getLastDifficultyCategory() {
    return prefs::getInt(lastTabKey);
}

void SongHelper::setLastDifficultyCategory(int id) {
    prefs::setInt(lastTabKey, id);
}

SongRef SongHelper::findPossibleSongInNextDifficulty(const SongRef& song) {
    using enum SongDifficulty;
    if (!song || song->ssid <= 0 || (song->difficulty != Easy && song->difficulty != Normal)) return nullptr;
    const SongDifficulty next = song->difficulty == Easy ? Normal : Hard;
    for (const SongRef& other : SongData::listSong()) {
        if (other->ssid == song->ssid && other->difficulty == next) return other;
    }
    return nullptr;
}
