/*
 * Keeps scores, stars and unlocks in the preferences, under keys built from a prefix, the song and
 * the mode's name. A result passes from setSongRecord to updateLocalRecord, which compares it with
 * the best, and on to setSongRecordToLocal, which writes it and raises the event. Only after that
 * does a new record go to PlayerSync.
 */
#include "state/game_progress.h"

#include <algorithm>

#include "core/events.h"
#include "core/prefs_x.h"
#include "engine/io/prefs.h"
#include "state/player_sync.h"

namespace {

std::string scoreKey(const std::string& songId, GameMode mode) {
    return "song_score" + songId + gameModeName(mode);
}

std::string starsKey(const std::string& songId, GameMode mode) {
    return "song_star" + songId + gameModeName(mode);
}

// Here the mode stands before the song, unlike in the two keys above. Changing the order would
// lose sight of the unlocks already stored.
std::string unlockKey(const std::string& songId, GameMode mode) {
    return "mode_unlocked" + gameModeName(mode) + songId;
}

}  // namespace

int GameProgress::getSongScore(const std::string& songId, GameMode mode) {
    return std::max(prefs::getInt(scoreKey(songId, mode)), 0);
}

int GameProgress::getSongStars(const std::string& songId, GameMode mode) {
    return std::clamp(prefs::getInt(starsKey(songId, mode)), 0, 3);
}

void GameProgress::setSongRecord(const std::string& songId, GameMode mode, int score, int stars) {
    if (updateLocalRecord(songId, mode, score, stars)) PlayerSync::get().sendSongRecord(songId, mode, score, stars);
}

bool GameProgress::updateLocalRecord(const std::string& songId, GameMode mode, int score, int stars) {
    // A tie is not a record. The best reads as at least 0, so a score of 0 is not stored on this
    // path.
    if (score <= getSongScore(songId, mode)) return false;
    setSongRecordToLocal(songId, mode, score, stars);
    return true;
}

void GameProgress::setSongRecordToLocal(const std::string& songId, GameMode mode, int score, int stars) {
    prefs::setInt(scoreKey(songId, mode), score);
    prefs::setInt(starsKey(songId, mode), stars);
    // Raised after both writes, so a listener that reads the record back gets the new score and
    // stars.
    EventManager::TriggerEvent(SongRecordChangedEvent{songId});
}

void GameModeHelper::setUnlockMode(GameMode gameMode, const std::string& songId) {
    PrefsX::setBool(unlockKey(songId, gameMode), true);
}

bool GameModeHelper::isModeUnlocked(GameMode gameMode, const std::string& songId) {
    return PrefsX::getBool(unlockKey(songId, gameMode));
}
