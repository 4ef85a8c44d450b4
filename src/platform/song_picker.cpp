/*
 * Builds the song list from stored records and adds to those records from a file dialog. pickSong
 * polls the dialog frame by frame, decodes the chosen file, then stores the song or refuses it
 * through the callback. The list is read only in the constructor, so a SongPicker made before a
 * pick does not show the new song.
 */
#include "platform/song_picker.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/io/translation.h"
#include "platform/config.h"
#include "platform/file_dialog.h"
#include "platform/links.h"

namespace {

constexpr std::string_view LIST_KEY = "device_songs";
constexpr int DIFFICULTY_COUNT = 3;
constexpr int FIRST_SERIES_ID = 1'000'000;  // clear of the catalogue's own

struct StoredSong {
    std::string id;
    std::string title;
    std::string artist;
    std::string path;  // in Base64: a file's name need not be UTF-8

    void fields(auto& field) {
        field("id", id);
        field("title", title);
        field("artist", artist);
        field("path", path);
    }
};

std::vector<StoredSong> storedSongs() {
    // Text that does not parse counts as an empty list, and the next store() writes over it.
    return json::read<std::vector<StoredSong>>(prefs::getString(LIST_KEY)).value_or(std::vector<StoredSong>());
}

// A song with a known id is replaced in place and keeps its position; a new one goes to the end.
void store(const StoredSong& song) {
    auto songs = storedSongs();
    const auto known = std::ranges::find(songs, song.id, &StoredSong::id);
    (known == songs.end() ? songs.emplace_back() : *known) = song;
    prefs::setString(LIST_KEY, json::write(songs));
}

// The id depends only on the file's bytes, so a renamed or moved copy is the same song. The path
// is made absolute so that it does not depend on the working directory of a later launch.
StoredSong describe(const std::filesystem::path& file, std::string_view mp3) {
    const auto tags = audio::Mp3Reader(mp3).tags();
    return {.id = "device_" + encoding::md5Hex(mp3),
            .title = tags.title.empty() ? file.stem().string() : tags.title,
            .artist = tags.artist,
            .path = encoding::toBase64(std::filesystem::absolute(file).string())};
}

}  // namespace

SongPicker::SongPicker() {
    int ssid = FIRST_SERIES_ID;
    for (const StoredSong& song : storedSongs()) {
        for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; ++difficulty) {
            // The entries of one song share an ssid, which follows its position: two songs give
            // three entries with 1000000 and three with 1000001. A path that does not decode
            // becomes empty.
            songs_.push_back({.difficulty = difficulty,
                              .id = song.id,
                              .title = song.title,
                              .artist = song.artist,
                              .fAudio = encoding::fromBase64(song.path).value_or(""),
                              .ssid = ssid});
        }
        ++ssid;
    }
}

Routine SongPicker::pickSong(float shortestSeconds, SongPickerCallback callback) {
    using Refusal = SongPickerCallback::Refusal;

    FileDialog dialog(tr("choose_song_file"));
    while (!dialog.poll()) co_await nextFrame();
    const std::filesystem::path file = dialog.poll()->file;
    if (!dialog.poll()->wasShown) callback.refuse(Refusal::NoDialog);
    // A dialog that was shown but left without a file ends here quietly, with no refusal.
    if (file.empty()) co_return;

    // Shared with the decoding callback, which fills it in while this routine is suspended.
    const auto song = std::make_shared<StoredSong>();
    const auto clip = AudioClip::decodeFile(file, [song, file](auto mp3, float) { *song = describe(file, mp3); });
    co_await clip->untilDecoded();

    if (!clip->isReady()) {
        Log::info("{} is no song: {}", encoding::escapeControls(file.string()),
                  encoding::escapeControls(clip->error()));
        callback.refuse(Refusal::NotAudio);
    } else if (clip->length() < shortestSeconds) {
        callback.refuse(Refusal::TooShort);
    } else {
        // Stored before the callback runs, so a SongPicker built inside it already finds the song.
        store(*song);
        callback.updateSongList(song->id);
    }
}

bool SongPicker::ChatSupport() {
    return links::open(config::getString("support.chatUrl"));
}
