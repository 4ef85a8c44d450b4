#include "music/device_songs.h"

#include <chrono>
#include <thread>

#include "music/music_stage.h"
#include "music/song_helper.h"
#include "platform/file_dialog.h"

namespace {

class DeviceSongs : public MusicStage {
public:
    // The built-in table has to be there first, because picked songs are counted on top of its 30.
    DeviceSongs() { SongData::buildListSong(); }

    // The dialog answers with this path, and the short run gives the pick frames to finish in. An
    // empty path plays the part of a cancelled dialog.
    void pick(const std::filesystem::path& file) {
        FileDialog::setStandIn([file] { return FileDialog::Answer{file}; });
        pickDeviceSong();
        run(0.1f);
    }

    std::filesystem::path onDevice(const std::string& name, const std::string& bytes) {
        files::write(device / name, bytes);
        return device / name;
    }

    static std::vector<SongRef> listed() {
        std::vector<SongRef> songs;
        std::ranges::copy_if(SongData::listSong(), std::back_inserter(songs), &SongData::isDeviceSong);
        return songs;
    }

    // One click at 1 s in 10 s of audio, long enough to be accepted; the 1 s track below is not.
    const ClickTrack track{{1}, 10};
    TempFolder device;
};

TEST_F(DeviceSongs, APickedFileIsListedThriceAndPlaysOnAfterItHasGone) {
    const auto file = onDevice("Мой \"100%\" #1 $(hit).mp3", track.mp3());
    pick(file);
    // Picking the same file again reloads the list but adds no entries: 30 built-in songs plus 3,
    // not 6.
    pick(file);
    const auto songs = listed();
    ASSERT_EQ(songs.size(), 3u);
    EXPECT_EQ(SongData::listSong().size(), 33u);
    EXPECT_EQ(screens.reloads, 2);
    EXPECT_EQ(songs[0]->title, "Мой \"100%\" #1 $(hit)");
    EXPECT_EQ(SongHelper::findPossibleSongInNextDifficulty(songs[0]), songs[1]);

    ASSERT_TRUE(load(songs[0]));
    const std::vector<int> easy = loader.notes();
    // Once one difficulty has loaded, the original is no longer needed, neither for another
    // difficulty nor for the same one again.
    files::remove(file);
    ASSERT_TRUE(load(songs[2]));
    ASSERT_TRUE(load(songs[0]));
    EXPECT_EQ(loader.notes(), easy);
    EXPECT_NEAR(player.getMusicLength(), 10, 0.001);
    EXPECT_TRUE(store.requests().empty() && screens.dialogs.empty());
}

TEST_F(DeviceSongs, TagsNameTheSong) {
    pick(onDevice("a.mp3", track.mp3({"--id3v2-only", "--tt", "New tag", "--ta", "Somebody"})));
    pick(onDevice("b.mp3", track.mp3({"--id3v1-only", "--tt", "Old tag"})));
    ASSERT_EQ(listed().size(), 6u);
    EXPECT_EQ(listed()[0]->title + " by " + listed()[0]->artist, "New tag by Somebody");
    // Each pick adds three entries, so the second file starts at index 3.
    EXPECT_EQ(listed()[3]->title, "Old tag");
}

TEST_F(DeviceSongs, AnUnfitFileIsExplainedAndChangesNothing) {
    // A cancelled dialog is no error, so it adds nothing to the five dialogs expected below.
    pick({});
    pick(onDevice("text.mp3", "not a song"));
    pick(onDevice("empty.mp3", ""));
    pick(device / "gone.mp3");
    pick(onDevice("short.mp3", ClickTrack{{0.5}, 1}.mp3()));
    EXPECT_TRUE(listed().empty());

    pick(onDevice("moved.mp3", track.mp3()));
    // The file was fit when it was picked, so it is listed; it goes missing before its first load,
    // and that load explains the failure.
    files::remove(device / "moved.mp3");
    EXPECT_FALSE(load(listed().at(0)));

    const std::string unreadable = "msg_song_file_unreadable";
    EXPECT_EQ(screens.dialogs,
              (std::vector<std::string>{unreadable, unreadable, unreadable, "msg_song_too_short", unreadable}));
    EXPECT_TRUE(cachedFiles().empty());
}

TEST_F(DeviceSongs, TheNameOfAFileGoesToTheLogEscaped) {
    // Control characters could drive a terminal that shows the log, and U+202E reverses the text
    // after it. They must appear there as visible escapes.
    const auto unfit = onDevice("\x1b]0;owned\x07 \u202Etxt.mp3", "not a song");
    pick(unfit);
    const auto gone = onDevice("\x1b[2J\u200f.mp3", track.mp3());
    pick(gone);
    files::remove(gone);
    EXPECT_FALSE(load(listed().at(0)));
    EXPECT_TRUE(logged("\\x1b]0;owned\\x07 \\u202etxt.mp3 is no song"));
    EXPECT_TRUE(logged("\\x1b[2J\\u200f.mp3 can't be imported"));
    EXPECT_FALSE(logged("\x1b") || logged("\x07") || logged("\u202e") || logged("\u200f"));
}

TEST_F(DeviceSongs, TheDesktopsDialogIsAskedAndItsAbsenceExplained) {
    const auto song = onDevice("a song.mp3", track.mp3());
    // With PATH reduced to this folder, no dialog program is found until the script below is
    // written into it. The script names /bin/sh by its full path, so it still starts.
    setenv("PATH", device.path().c_str(), 1);
    pickDeviceSong();
    EXPECT_EQ(screens.dialogs, std::vector<std::string>{"msg_no_file_dialog"});

    const auto program = onDevice("zenity", "#!/bin/sh\necho '" + song.string() + "'\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    pickDeviceSong();
    // The dialog is a process of its own, so the wait is bounded in real time, not in frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A second dialog would mean a failure, so it ends the wait as well as a reload does.
    while (screens.reloads == 0 && screens.dialogs.size() == 1 && std::chrono::steady_clock::now() < deadline) {
        runFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(screens.reloads, 0);
    EXPECT_EQ(screens.dialogs.size(), 1u);
    EXPECT_EQ(listed().at(0)->title, "a song");
}

}  // namespace
