/*
 * Checks that Base64 JSON beat files turn into rounded, ascending onsets or are refused, that a
 * hop run gains extra beats at its ends, and that a generated file reads back with gaps from a
 * fixed set. Onsets are sample positions, so 44100 of them make one second here.
 */
#include "music/beat_file.h"

#include <set>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "music/song_data_maker.h"
#include "support/stage.h"

namespace {

using BeatFile = Stage;
using Onsets = std::vector<int>;

TEST_F(BeatFile, RoundsOnsetsAndRefusesWhatNoTrackCanFollow) {
    const auto read = [](const char* json) { return readBeatFile(encoding::toBase64(json)); };
    // A tie goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(read(R"({"sampleRate": 44100, "events": [0, 2.5, 3.5, 19229.99904]})")->events, (Onsets{0, 2, 4, 19230}));

    EXPECT_FALSE(readBeatFile("not Base64!"));
    for (const char* json :
         {"rubbish", R"({"sampleRate": 44100})", R"({"events": [1]})", R"({"sampleRate": 44100, "events": []})",
          R"({"sampleRate": -1, "events": [1]})", R"({"sampleRate": 44100, "events": [-1, 5]})",
          R"({"sampleRate": 44100, "events": [5, 4]})", R"({"sampleRate": 44100, "events": [1, 2147483647]})",
          R"({"sampleRate": 44100, "events": [1, 1e30]})"}) {
        EXPECT_FALSE(read(json)) << json;
    }
}

TEST_F(BeatFile, TheHopModeAddsALeadWhereThereIsRoomAndTwoLastBeats) {
    // A lead one gap earlier would fall at 1000 - 20000, below zero, so none is added.
    EXPECT_EQ(extendForHop({44100, {1000, 21000}})->notes, (Onsets{1000, 21000, 41000, 61000}));
    const auto hop = extendForHop({44100, {30000, 40000, 45000}});
    // The added beats step by 10000, the first gap, and not by the last gap of 5000.
    EXPECT_EQ(hop->notes, (Onsets{20000, 30000, 40000, 45000, 55000, 65000}));
    EXPECT_EQ(hop->firstJumpTimeSample, 10000);
    EXPECT_FALSE(extendForHop({44100, {1000}}));
}

TEST_F(BeatFile, TheGeneratorKeepsToItsGapsAndReportsAFailedWrite) {
    const auto file = data / "TrackData/made";
    ASSERT_TRUE(SongDataMaker::MakeSongData(SongDifficulty::Normal, 100, file));
    const Onsets onsets = readBeatFile(*files::read(file)).value().events;
    const std::set<int> gaps{10410, 13056, 19230, 26963, 30050, 37870, 41280, 43485};
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        const int gap = onsets[i] - onsets[i - 1];
        // A gap may be off by one sample: 10411 looks up 10410 and finds it. The cap at 43485
        // keeps lower_bound from returning end() for a longer gap.
        EXPECT_NEAR(*gaps.lower_bound(std::min(gap - 1, 43485)), gap, 1);
    }
    EXPECT_NEAR(onsets.back(), 99.5 * 44100, 0.5 * 44100);

    EXPECT_FALSE(SongDataMaker::MakeSongData(SongDifficulty::Easy, 100, file / "under a file"));
    EXPECT_TRUE(logged("Exception"));
}

}  // namespace
