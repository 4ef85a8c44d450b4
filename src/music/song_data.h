// One song at one difficulty, and the catalogue of them that every screen reads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "music/song.h"

enum class SongDifficulty { Easy, Normal, Hard };

class SongData;

// A rebuilt catalogue has new records; whoever holds an old one keeps it.
using SongRef = std::shared_ptr<SongData>;

class SongData {
public:
    enum class SongUnlockTypes { Level, Ad, Gem };

    static constexpr int BUILDIN_SONG_REVISION = -97;  // the song's files ship with the app
    static constexpr std::string_view MUSIC_BASE_DIR = "Musics";
    static constexpr std::string_view TRACKDATA_BASE_DIR = "TrackData";

    std::string id;
    std::string title;
    std::string artist;
    std::string fileAudio;  // the audio's stem and the cover's key; of a device song, its path on the device
    SongUnlockTypes unlockingType = SongUnlockTypes::Level;
    int levelToUnlock = 0;  // negative values order the songs that are always open
    int gemToUnlock = 0;
    int revision = 0;
    std::string pathAudio;  // a resource's name for a built-in song, else relative to the data folder
    std::string pathTrackData;
    std::string urlAudio;  // object names in the file store; empty for a built-in song
    std::string urlTrackData;
    int lyricType = 0;  // the lap limit; 0 for none
    int ssid = 0;       // shared by the difficulties of one song; 0 for none
    SongDifficulty difficulty = SongDifficulty::Easy;
    int songIndex = 0;  // in the catalogue, when the home screen last gave it a row
    int so2 = 0;        // the second sort key
    bool isDeviceSong = false;

    bool isBuildinSong() const { return revision == BUILDIN_SONG_REVISION; }
    bool isTypeLevel() const { return unlockingType == SongUnlockTypes::Level; }
    bool isTypeAd() const { return unlockingType == SongUnlockTypes::Ad; }
    bool isTypeGem() const { return unlockingType == SongUnlockTypes::Gem; }
    bool checkLapLimited(int currentLap) const { return lyricType > 0 && currentLap >= lyricType; }

    // Where the song's files are, or will be once they have been fetched.
    std::filesystem::path audioFile() const;
    std::filesystem::path trackDataFile() const;

    // "stem_e", "stem_n" or "stem_h"; empty for any other difficulty, which no file can then be named after.
    static std::string idOf(std::string_view stem, SongDifficulty difficulty);

    // Empty, and logged, when the entry's id or audio stem is not a plain file name.
    static SongRef cloudSongToLocalSong(const Song& song);

    static const std::vector<SongRef>& listSong();
    static SongRef find(std::string_view id);  // in the catalogue; may be empty
    static const std::vector<SongRef>& defaultSongs();
    static const SongRef& songTest();

    // From the cached song list, or from the built-in table when there is none that can be read.
    static void buildListSong();
    // Throws std::runtime_error on an answer that can't be read, and leaves the catalogue as it was.
    static void buildListSongWithCloudSongsV3(std::string_view text);
    static void buildListSongWithDefaultSongs();
    static void sortSongList();
    static void cacheCloudSongsV3(std::string_view text);

private:
    static std::vector<SongRef> GetUsersSongList();
    static void publish(const std::vector<SongRef>& songs);
};
