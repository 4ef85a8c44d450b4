/*
 * Damages real beat files in reproducible ways and checks that the reader either refuses the
 * result or gives onsets that a track can follow. For each seed a Mutator picks an original and a
 * kind of damage, and whatever readBeatFile accepts is also passed to extendForHop.
 */
#include <algorithm>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "music/beat_file.h"
#include "support/mutator.h"
#include "support/stage.h"

namespace {

using MutatedBeatFile = Stage;

// Damage to the text itself, to the JSON inside, or to the bytes inside.
std::string damaged(Mutator& mutate, const std::string& text) {
    const std::string inside = encoding::fromBase64(text).value();
    switch (mutate.below(3)) {
        case 0: return mutate.bytes(text);
        case 1: return encoding::toBase64(mutate.json(inside));
        default: return encoding::toBase64(mutate.bytes(inside));
    }
}

// A shipped beat file, and its first bars alone, where more of the damage falls outside the onsets.
std::vector<std::string> realBeatFiles() {
    const std::string shipped = files::readResource("TrackData/far_side_n.bytes").value();
    // Shortening relies on the shipped file having at least 8 onsets; resize would pad a shorter
    // one with zeros.
    KelvorSong firstBars = readBeatFile(shipped).value();
    firstBars.events.resize(8);
    return {shipped, encoding::toBase64(json::write(firstBars))};
}

TEST_F(MutatedBeatFile, IsRefusedOrGivesBeatsATrackCanFollow) {
    const std::vector<std::string> originals = realBeatFiles();
    int refused = 0;
    for (int seed = 0; seed < Mutator::count(); ++seed) {
        Mutator mutate(seed);
        // The choice of file and the damage draw on the same generator, so the seed printed on a
        // failure is enough to repeat the case.
        const auto song = readBeatFile(damaged(mutate, originals[mutate.below(originals.size())]));
        if (!song) {
            ++refused;
            continue;
        }
        EXPECT_GT(song->sampleRate, 0) << "seed " << seed;
        // Stops the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(song->events.empty()) << "seed " << seed;
        EXPECT_TRUE(std::ranges::is_sorted(song->events)) << "seed " << seed;
        EXPECT_GE(song->events.front(), 0) << "seed " << seed;
        if (const auto hop = extendForHop(*song)) {
            EXPECT_TRUE(std::ranges::is_sorted(hop->notes)) << "seed " << seed;
        }
    }
    // Both outcomes have to occur, or the loop would have tested just one side.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Mutator::count());
}

}  // namespace
