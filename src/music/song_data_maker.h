// Makes up the beats of a song that came without any.
#pragma once

#include <filesystem>

#include "music/song_data.h"

class SongDataMaker {
public:
    // Seconds in which two beats always fit, whatever is drawn.
    static constexpr float SHORTEST_SONG = 3;

    // False when the file could not be written.
    [[nodiscard]] static bool MakeSongData(SongDifficulty difficulty, float songLength,
                                           const std::filesystem::path& savingPath);
};
