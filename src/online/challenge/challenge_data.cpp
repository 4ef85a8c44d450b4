/*
 * Works out from a season what the screens show: each song's mode, percent and lock, and the
 * player's rank and prize band. Modes and percents are packed as decimal digits into one number
 * each, and partOf reads a single song's share.
 */
#include "online/challenge/challenge_data.h"

#include <algorithm>

#include "online/challenge/challenge_helper.h"

namespace {

int placeValue(int base, int song) {
    return song == 1 ? 1 : song == 2 ? base : base * base;
}

// The song's part of a number that packs all three; song 3 takes whatever is above the other two.
int partOf(int packed, int base, int song) {
    // With base 1000, 200045100 gives 100 for song 1, 45 for song 2 and 200 for song 3.
    const int upper = packed / placeValue(base, song);
    return song == ChallengeData::SONG_COUNT ? upper : upper % base;
}

SongRef toSongData(const std::optional<Song>& song) {
    return song ? SongData::cloudSongToLocalSong(*song) : nullptr;
}

}  // namespace

bool ChallengeData::isWhole() const {
    return season == 0 || (toSongData(song1) && toSongData(song2) && toSongData(song3));
}

ChallengeSongData ChallengeData::getChallengeSongData(int song) const {
    return {
        .songData = toSongData(songAt(song)),
        .songMode = getSongModeFromIndex(partOf(sm, 10, song)),
        .score = myRecord.value_or(MyRecord{}).score(song),
        .completionPercent = group(song) <= GROUP_COMPLETE ? group(song) : 0,
        .isUnlocked = song == 1 || group(song) != 0 || group(song - 1) == GROUP_COMPLETE,
    };
}

GameMode ChallengeData::getSongModeFromIndex(int digit) {
    const bool namesMode = digit > 0 && digit < std::ssize(ALL_GAME_MODES);
    return namesMode && ALL_GAME_MODES[digit] != GameMode::Tunnel ? ALL_GAME_MODES[digit] : GameMode::Normal;
}

int ChallengeData::songNumber(const std::string& songId) const {
    for (int song = 1; song <= SONG_COUNT; ++song) {
        if (songAt(song) && songAt(song)->sId == songId) return song;
    }
    return 0;
}

int ChallengeData::group(int song) const {
    return partOf(completion, 1000, song);
}

void ChallengeData::setGroup(int song, int value) {
    // Adding the difference leaves the other songs alone: 45100 with song 2 set to 60 grows by
    // 15000 to 60100. A value above 999 would spill into the next song's digits.
    completion += (value - group(song)) * placeValue(1000, song);
}

int ChallengeData::getMyPosition(int defaultPosition) const {
    if (!records) return defaultPosition;
    return static_cast<int>(std::ranges::find_if(*records, &ChallengeRecord::isOwn) - records->begin()) + 1;
}

int ChallengeData::calculatePrizeIndex() const {
    const int rank = getMyPosition(1);
    const auto reached = [rank](const ChallengePrize& prize) { return prize.range <= rank; };
    // Counting works because the bands ascend: rank 12 reaches 1, 4 and 11, so the index is 2.
    return static_cast<int>(std::ranges::count_if(ChallengeHelper::listChallengePrize, reached)) - 1;
}
