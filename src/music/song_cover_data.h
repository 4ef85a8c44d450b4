// The cover pictures of songs.
#pragma once

#include <string>

#include "music/song_data.h"

class SongCoverData {
public:
    static constexpr const char* defaultSongCover = "covers/default";

    // The name of the song's picture, or of the default one.
    static std::string coverOf(const SongData& song);
};
