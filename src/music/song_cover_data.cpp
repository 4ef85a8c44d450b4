/*
 * Names a song's cover after its audio, so difficulties that share audio share a picture; device
 * songs and songs without a picture get the default.
 */
#include "music/song_cover_data.h"

#include "engine/render/picture.h"

std::string SongCoverData::coverOf(const SongData& song) {
    const std::string name = "covers/" + song.fileAudio;
    return !song.isDeviceSong && Picture::exists(name) ? name : defaultSongCover;
}
