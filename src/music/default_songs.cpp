// The built-in table of songs, which serves until the backend has sent a list.
#include "music/song_data.h"

namespace {

using enum SongData::SongUnlockTypes;

constexpr int SHIPPED = SongData::BUILDIN_SONG_REVISION;
constexpr int IN_FILE_STORE = 0;

// One difficulty of a series. {Gem, 5, 30} sets the unlock type, level 5 and 30 gems; without a
// third value the gems stay 0.
struct Chart {
    SongData::SongUnlockTypes unlocking;
    int level;
    int gems = 0;
};

// What the charts of one song have in common. The stem names the audio that they share and is also
// the base of each chart's id.
struct Series {
    const char* stem;
    const char* title;
    const char* artist;
    int ssid;
    int revision;
    int lapLimit;
    // The position in the list is the difficulty, so a series can leave out its hardest charts but
    // not an easier one before them.
    std::vector<Chart> charts;  // Easy, Normal, Hard
};

// Row order matters where levels are equal, because the catalogue is sorted stably: of the Normal
// charts at level 3, Paper Comet's comes before Mountain King's.
std::vector<Series> table() {
    // clang-format off
    return {
        {"paper_comet",   "Paper Comet",   "Orbit Club",       20, SHIPPED,       1, {{Level, -10}, {Level, 3}}},
        {"glass_tide",    "Glass Tide",    "Low Lanterns",     23, SHIPPED,       1, {{Level, -9}, {Gem, 3, 20}}},
        {"night_ferry",   "Night Ferry",   "Orbit Club",       16, SHIPPED,       0, {{Level, -7}, {Level, 3, 20}}},
        {"ember_waltz",   "Ember Waltz",   "Slow Signal",      27, SHIPPED,       1, {{Level, -6}, {Level, 3, 20}}},
        {"far_side",      "Far Side",      "Kite Engine",      10, SHIPPED,       0, {{Level, -5}, {Gem, 3, 20}, {Level, 5}}},
        {"mountain_king", "Mountain King", "Edvard Grieg",     14, SHIPPED,       0, {{Level, -4}, {Level, 3}, {Gem, 5, 30}}},
        {"neon_orchard",  "Neon Orchard",  "Velvet Static",    19, SHIPPED,       0, {{Level, -3}, {Ad, 3, 20}, {Gem, 5, 30}}},
        {"lantern_jig",   "Lantern Jig",   "Low Lanterns",     18, SHIPPED,       0, {{Level, -2}, {Ad, 4, 20}, {Gem, 6, 30}}},
        {"dune_runner",   "Dune Runner",   "Kite Engine",      11, IN_FILE_STORE, 0, {{Level, 2}, {Ad, 4, 20}, {Level, 6, 30}}},
        {"starlit_canon", "Starlit Canon", "Johann Pachelbel", 12, IN_FILE_STORE, 0, {{Level, 2}, {Gem, 4, 20}, {Ad, 6, 30}}},
        {"copper_moon",   "Copper Moon",   "Slow Signal",      13, IN_FILE_STORE, 0, {{Gem, 2, 10}, {Level, 4, 20}, {Level, 6, 30}}},
        {"solar_flare",   "Solar Flare",   "Velvet Static",    17, IN_FILE_STORE, 0, {{Ad, 2, 10}}},
    };
    // clang-format on
}

// Flattens the table to one song per chart, so "far_side" yields far_side_e, far_side_n and
// far_side_h. The entries take the same conversion as the backend's. Its result is not tested for
// null here, so every stem must be a plain file name.
std::vector<SongRef> songsOfTable() {
    std::vector<SongRef> songs;
    for (const Series& series : table()) {
        for (int difficulty = 0; const Chart& chart : series.charts) {
            // With `SORT_BY_LEVEL` the second sort key becomes the chart's level, so both sorting
            // rules put these songs in the same order.
            songs.push_back(
                SongData::cloudSongToLocalSong({.sId = SongData::idOf(series.stem, SongDifficulty(difficulty)),
                                                .title = series.title,
                                                .at = series.artist,
                                                .fAudio = series.stem,
                                                .type = static_cast<int>(chart.unlocking),
                                                .level = chart.level,
                                                .gems = chart.gems,
                                                .revision = series.revision,
                                                .lyric = series.lapLimit,
                                                .dif = difficulty,
                                                .ssid = series.ssid,
                                                .so2 = Song::SORT_BY_LEVEL}));
            // Raised only after the push, since both the id and `dif` of the current chart use it.
            ++difficulty;
        }
    }
    return songs;
}

// Fields that are not named keep the defaults of `Song`: no artist, no gems, and 0 for type,
// difficulty and lap limit.
SongRef makeTestSong() {
    const SongRef song = SongData::cloudSongToLocalSong({.sId = "mountain_king_e",
                                                         .title = "Song Test",
                                                         .fAudio = "mountain_king",
                                                         .level = -10,
                                                         .revision = SHIPPED,
                                                         .ssid = 1,
                                                         .so2 = Song::SORT_BY_LEVEL});
    // Set only after the conversion, which has by then built the track data path from
    // "mountain_king_e".
    song->id = "song_test";  // it borrows the chart, but keeps records of its own
    return song;
}

}  // namespace

// Built on the first call and kept until the program ends. The catalogue copies the references,
// not the songs, so a change to a listed default song also shows here.
const std::vector<SongRef>& SongData::defaultSongs() {
    static const std::vector<SongRef> songs = songsOfTable();
    return songs;
}

// Kept apart from `defaultSongs`, so a catalogue built from the table does not contain it.
const SongRef& SongData::songTest() {
    static const SongRef song = makeTestSong();
    return song;
}
