/*
 * Draws gaps at random from the difficulty's table, adds them up into onsets until the song's
 * length is reached, and stores the result as JSON in base64.
 */
#include "music/song_data_maker.h"

#include <span>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/scene/rng.h"

namespace {

// The gaps between beats, in seconds.
constexpr double easyBeats[] = {0.4360544, 0.6814058, 0.8587301, 0.9360544};
constexpr double norMalbeats[] = {0.2360544, 0.2960544, 0.4360544, 0.6114058,
                                  0.6814058, 0.8587301, 0.9360544, 0.9860544};
constexpr double hardBeats[] = {0.1360544, 0.2360544, 0.2660544, 0.2960544, 0.4360544, 0.4860544, 0.6114058, 0.6614058,
                                0.6814058, 0.8187301, 0.8587301, 0.8987301, 0.9360544, 0.9560544, 0.9860544};

struct GameSongData {
    int sampleRate = 44100;
    std::vector<double> events;

    void fields(auto& field) {
        field("sampleRate", sampleRate);
        field("events", events);
    }
};

std::span<const double> gapsOf(SongDifficulty difficulty) {
    if (difficulty == SongDifficulty::Normal) return norMalbeats;
    if (difficulty == SongDifficulty::Hard) return hardBeats;
    return easyBeats;
}

}  // namespace

bool SongDataMaker::MakeSongData(SongDifficulty difficulty, float songLength, const std::filesystem::path& savingPath) {
    const auto gaps = gapsOf(difficulty);
    const auto drawGap = [&] { return gaps[rng::range(0, static_cast<int>(gaps.size()))]; };
    // A fraction of a second in steps of a millionth; it shifts the first beat and, through the
    // running sum, all that follow.
    const double offset = rng::range(0, 1'000'000) / 1e6;

    GameSongData song;
    // With an offset of 0.25 and easy gaps of 0.436 and 0.859, the onsets fall at 0.686 and 1.545
    // seconds. The largest gap is 0.986, so the second onset comes before 2.98 seconds, which is
    // what SHORTEST_SONG relies on.
    for (double time = drawGap() + offset; time < songLength; time += drawGap()) {
        // Seconds become samples: 0.5 is stored as 22050.
        song.events.push_back(time * song.sampleRate);
    }
    if (files::write(savingPath, encoding::toBase64(json::write(song)))) return true;
    Log::error("Exception the beats can't be written to {}", savingPath.string());
    return false;
}
