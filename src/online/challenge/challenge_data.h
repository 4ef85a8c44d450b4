// A season of the challenge as the backend sends it and the device caches it, and the rules that follow from it.
// Its songs are numbered 1 to 3.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/saturating.h"
#include "music/song_data.h"
#include "online/wire/parse_user.h"
#include "state/game_mode.h"

// One song of a season as a screen shows it.
struct ChallengeSongData {
    SongRef songData;
    GameMode songMode = GameMode::Normal;
    int score = 0;
    int completionPercent = 0;
    bool isUnlocked = false;
};

namespace Kelvor::Parse {

// A row of the leaderboard; without its user, the player's own scores waiting to be sent.
struct ChallengeRecord {
    std::optional<ParseUser> user{};
    int ss = 0;  // season
    int s1 = 0;  // the best score of each song
    int s2 = 0;
    int s3 = 0;
    int tt = 0;           // their total
    int cp = 0;           // completion
    std::int64_t at = 0;  // of the player's own: when the run that made them ended, in ms of the device's clock

    void fields(auto& field) {
        field("user", user);
        field("ss", ss);
        field("s1", s1);
        field("s2", s2);
        field("s3", s3);
        field("tt", tt);
        field("cp", cp);
        field("at", at);
    }

    bool operator==(const ChallengeRecord&) const = default;
    bool isOwn() const { return user && user->isMainUser(); }
};

struct MyRecord {
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;

    void fields(auto& field) {
        field("score1", score1);
        field("score2", score2);
        field("score3", score3);
    }

    int& score(int song) { return song == 1 ? score1 : song == 2 ? score2 : score3; }
    int total() const { return saturatingAdd(saturatingAdd(score1, score2), score3); }
};

struct ChallengeData {
    static constexpr int SONG_COUNT = 3;
    static constexpr int GROUP_COMPLETE = 100;
    static constexpr int GROUP_BOUGHT = 200;

    std::optional<Song> song1{};
    std::optional<Song> song2{};
    std::optional<Song> song3{};
    int season = 0;                                         // 0: the backend found none
    int sm = 0;                                             // one digit for each song's mode, song 1 in the units
    std::int64_t timeLeft = 0;                              // milliseconds
    std::optional<std::vector<ChallengeRecord>> records{};  // best first
    std::optional<MyRecord> myRecord{};                     // nothing before the first scored run
    bool isCurrent = false;                                 // running, not ended
    bool isOldRecordClaimed = false;                        // in the answer to a claim: it came too late
    int completion = 0;                                     // three digits for each song, song 1 last
    bool isFinal = false;                                   // these two are the device's own
    bool isClaimed = false;

    void fields(auto& field) {
        field("song1", song1);
        field("song2", song2);
        field("song3", song3);
        field("season", season);
        field("sm", sm);
        field("timeLeft", timeLeft);
        field("records", records);
        field("myRecord", myRecord);
        field("isCurrent", isCurrent);
        field("isOldRecordClaimed", isOldRecordClaimed);
        field("completion", completion);
        field("isFinal", isFinal);
        field("isClaimed", isClaimed);
    }

    // Either no season at all, or one with three songs that the catalogue would take.
    bool isWhole() const;

    ChallengeSongData getChallengeSongData(int song) const;
    static GameMode getSongModeFromIndex(int digit);
    // 1 to 3, or 0 when the season has no such song.
    int songNumber(const std::string& songId) const;

    // A song's three digits of `completion`: the percent reached with its best score, or GROUP_BOUGHT.
    int group(int song) const;
    void setGroup(int song, int value);

    // The player's rank from 1; just below the last row when they have none, and the default without a row list.
    int getMyPosition(int defaultPosition) const;
    // The player's band of ChallengeHelper::listChallengePrize.
    int calculatePrizeIndex() const;

private:
    const std::optional<Song>& songAt(int song) const { return song == 1 ? song1 : song == 2 ? song2 : song3; }
};

struct ChallengeTimeLeft {
    std::int64_t timeLeft = 0;  // milliseconds; none left means that no season is running
    int season = 0;

    void fields(auto& field) {
        field("timeLeft", timeLeft);
        field("season", season);
    }
};

// The answer to the player's scores: the row that the backend keeps, or word that they came after their season ended
// and were not counted.
struct UpdateChallengeRecordResponse {
    std::optional<ChallengeRecord> myRecord{};
    std::optional<std::vector<ChallengeRecord>> records{};
    bool tooLate = false;

    void fields(auto& field) {
        field("myRecord", myRecord);
        field("records", records);
        field("tooLate", tooLate);
    }

    bool isWhole() const { return myRecord.has_value() || tooLate; }
};

}  // namespace Kelvor::Parse

using Kelvor::Parse::ChallengeData;
using Kelvor::Parse::ChallengeRecord;
using Kelvor::Parse::ChallengeTimeLeft;
using Kelvor::Parse::MyRecord;
