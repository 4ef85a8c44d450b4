/*
 * Builds the catalogue of songs from the cached backend list or, failing that, from the built-in
 * table, with the player's own songs added to either. All three sources pass through
 * `cloudSongToLocalSong`, which checks names and derives paths. `publish` then replaces the shared
 * catalogue and sorts it, and `find` and `listSong` read the result. Caching a new list changes
 * nothing until the catalogue is built again.
 */
#include "music/song_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/fb_remote_config_helper.h"
#include "core/stored_time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "platform/song_picker.h"

namespace {

constexpr std::string_view CACHED_LIST_KEY = "raw_data_cloud_song_v3";
constexpr int SORT_BY_SECOND_KEY = 2;

std::vector<SongRef> catalogue;

std::string pathIn(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}", folder, name);
}

}  // namespace

// "far_side" with difficulty 2 gives "far_side_h". A difficulty outside 0 to 2 gives an empty id.
std::string SongData::idOf(std::string_view stem, SongDifficulty difficulty) {
    constexpr std::string_view SUFFIXES = "enh";
    const auto index = static_cast<std::size_t>(difficulty);
    return index < SUFFIXES.size() ? fmt::format("{}_{}", stem, SUFFIXES[index]) : std::string();
}

SongRef SongData::cloudSongToLocalSong(const Song& song) {
    // Both names become parts of file paths below, so they are checked before anything is built
    // from them. Callers get null for a refused entry.
    if (!files::isPlainName(song.sId) || !files::isPlainName(song.fAudio)) {
        Log::warn("A song is skipped: its id {:?} or its audio {:?} is not a plain file name", song.sId, song.fAudio);
        return nullptr;
    }
    auto data = std::make_shared<SongData>();
    data->id = song.sId;
    data->title = song.title;
    data->artist = song.at;
    data->fileAudio = song.fAudio;
    data->unlockingType = static_cast<SongUnlockTypes>(song.type);
    data->levelToUnlock = song.level;
    data->gemToUnlock = song.gems;
    data->revision = song.revision;
    data->lyricType = song.lyric;
    data->ssid = song.ssid;
    data->difficulty = static_cast<SongDifficulty>(song.dif);
    // The marker is replaced by the level here, so sorting by the second key never sees it.
    data->so2 = song.so2 == Song::SORT_BY_LEVEL ? song.level : song.so2;
    if (!data->isBuildinSong()) {
        data->urlAudio = song.fAudio + ".mp3";
        data->urlTrackData = song.sId + ".bytes";
    }
    // Audio is named by the stem and track data by the id, so the difficulties of a song share one
    // audio file but have a chart each. Built-in paths carry no extension; the others end in .mp3
    // or .bytes.
    data->pathAudio = pathIn(MUSIC_BASE_DIR, data->isBuildinSong() ? song.fAudio : data->urlAudio);
    data->pathTrackData = pathIn(TRACKDATA_BASE_DIR, data->isBuildinSong() ? song.sId : data->urlTrackData);
    return data;
}

// The extension is added only for built-in songs, since the stored path of a downloaded one
// already has it.
std::filesystem::path SongData::audioFile() const {
    return isBuildinSong() ? files::resourceFolder() / (pathAudio + ".mp3") : files::dataFolder() / pathAudio;
}

std::filesystem::path SongData::trackDataFile() const {
    return isBuildinSong() ? files::resourceFolder() / (pathTrackData + ".bytes") : files::dataFolder() / pathTrackData;
}

// The reference follows later rebuilds, but iterators and element references into it do not
// survive them. Copy the `SongRef` to keep a song.
const std::vector<SongRef>& SongData::listSong() {
    return catalogue;
}

SongRef SongData::find(std::string_view id) {
    const auto found = std::ranges::find(catalogue, id, &SongData::id);
    return found == catalogue.end() ? nullptr : *found;
}

// An unreadable cached list stays stored and is tried again at the next build; each time the
// default songs stand in.
void SongData::buildListSong() {
    if (const std::string cached = prefs::getString(CACHED_LIST_KEY); !cached.empty()) {
        try {
            return buildListSongWithCloudSongsV3(cached);
        } catch (const std::runtime_error&) {
            Log::error("buildListSongWithCloudSongs error");
        }
    }
    buildListSongWithDefaultSongs();
}

void SongData::buildListSongWithCloudSongsV3(std::string_view text) {
    const auto answer = json::read<Kelvor::Parse::SongListResponseV3>(text);
    // Thrown before the catalogue is touched, so a bad list leaves the old one in place. An empty
    // array is still a valid list and leaves just the player's songs.
    if (!answer || !answer->result.songs) throw std::runtime_error("the song list can't be read");

    std::vector<SongRef> songs;
    for (const Song& entry : *answer->result.songs) {
        if (SongRef song = cloudSongToLocalSong(entry)) songs.push_back(std::move(song));
    }
    publish(songs);
}

void SongData::buildListSongWithDefaultSongs() {
    publish(defaultSongs());
}

// The player's songs go in first, and the stable sort keeps them ahead of other songs with an
// equal key.
void SongData::publish(const std::vector<SongRef>& songs) {
    catalogue = GetUsersSongList();
    catalogue.insert(catalogue.end(), songs.begin(), songs.end());
    sortSongList();
}

void SongData::sortSongList() {
    const bool bySecondKey = FBRemoteConfigHelper::getSongListSortingOrderRule() == SORT_BY_SECOND_KEY;
    // Ascending, so negative levels lead the list: -10 comes before -2, and both before 3.
    std::ranges::stable_sort(catalogue, {}, bySecondKey ? &SongData::so2 : &SongData::levelToUnlock);
}

// Stores the text without parsing it; whether it can be read shows only when the list is built.
void SongData::cacheCloudSongsV3(std::string_view text) {
    prefs::setString(CACHED_LIST_KEY, text);
    StoredTime::stamp("time_caching_cloud_song");
}

// Lists what the picker has stored, one song per entry. `so2` is not passed on and stays 0, so
// under the second sort key these songs come after the table's negative levels and before its
// positive ones, whatever their own level.
std::vector<SongRef> SongData::GetUsersSongList() {
    const SongPicker picker;
    std::vector<SongRef> songs;
    for (int i = 0; i < picker.getSongListCount(); ++i) {
        const PickedSong& picked = picker.getSong(i);
        const SongRef song = cloudSongToLocalSong({.sId = idOf(picked.id, SongDifficulty(picked.difficulty)),
                                                   .title = picked.title,
                                                   .at = picked.artist,
                                                   .fAudio = picked.id,
                                                   .type = picked.unlockingType,
                                                   .level = picked.levelToUnlock,
                                                   .revision = picked.revision,
                                                   .dif = picked.difficulty,
                                                   .ssid = picked.ssid});
        if (!song) continue;
        song->isDeviceSong = true;
        // The conversion was given the picker's id as the audio name, to check it and build paths
        // from it; the picker's own audio name replaces it here.
        song->fileAudio = picked.fAudio;
        // Picked files are stored without an extension, so both paths from the conversion are
        // overwritten: the audio goes by the bare id, the track data by the id with its difficulty
        // suffix.
        song->pathAudio = pathIn(MUSIC_BASE_DIR, picked.id);
        song->pathTrackData = pathIn(TRACKDATA_BASE_DIR, song->id);
        songs.push_back(song);
    }
    return songs;
}
