// The backend's song list, as it travels.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kelvor::Parse {

struct Song {
    static constexpr int SORT_BY_LEVEL = -97;  // as so2

    std::string sId{};
    std::string title{};
    std::string at{};      // the artist
    std::string fAudio{};  // the audio file's stem
    int type = 0;          // how it is unlocked
    int level = 0;
    int gems = 0;
    int revision = 0;
    int lyric = 0;  // the lap limit
    int ca = 0;     // carried, never used
    int dif = 0;
    int ssid = 0;
    int so2 = 0;

    void fields(auto& field) {
        field("sId", sId);
        field("title", title);
        field("at", at);
        field("fAudio", fAudio);
        field("type", type);
        field("level", level);
        field("gems", gems);
        field("revision", revision);
        field("lyric", lyric);
        field("ca", ca);
        field("dif", dif);
        field("ssid", ssid);
        field("so2", so2);
    }
};

struct SongListFromNetwork {
    std::optional<std::vector<Song>> songs;

    void fields(auto& field) { field("songs", songs); }
};

struct SongListResponseV3 {
    SongListFromNetwork result;

    void fields(auto& field) { field("result", result); }
};

}  // namespace Kelvor::Parse

using Kelvor::Parse::Song;
