// The player's own MP3s, from the file dialog to the end of a run.
#include <set>

#include "engine/io/files.h"
#include "play/at_home.h"
#include "support/click_track.h"

namespace {

class OwnSongs : public AtHome {
public:
    OwnSongs() {
        game.setPref("current_theme", "Theme1");
        game.setPref("sound", 0);
        game.setPref("auto_preview", 0);
        game.setPref("launch_tutorialNormal", 2);
        // clickTimes reads this file, and the tests call game.quit() before they measure it.
        game.recording = game.folder / "mix.wav";
    }

    // The path is handed over before the button is tapped, so that the file dialog has its answer
    // ready. The file need not exist: one test picks a name that was never written.
    void pick(const std::string& name) {
        game.play("pick {}; tap ButtonChooseFile; wait 1", (game.folder / name).string());
    }

    /// Gives the id of its easy form.
    std::string add(const std::string& name, const std::string& mp3, const std::string& title) {
        files::write(game.folder / name, mp3);
        pick(name);
        std::vector<std::string> ids;
        const auto songs = game.play("songs")["songs"];
        for (const auto& song : songs) {
            // One file gives three entries under one title, and the first listed is returned. The
            // title must therefore be new to the song list, or the count is off. If none is found,
            // at(0) throws and ends the test.
            if (song["title"] == title) ids.push_back(song["id"]);
        }
        EXPECT_EQ(ids.size(), 3u) << title;
        return ids.at(0);
    }

    std::set<files::Path> cachedFiles() const {
        std::set<files::Path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.dataFolder())) {
            // Files directly in the data folder are passed over, so what changes there does not
            // disturb a comparison; only those in its subfolders count.
            if (entry.is_regular_file() && entry.path().parent_path() != game.dataFolder()) found.insert(entry);
        }
        return found;
    }
};

TEST_F(OwnSongs, APickedSongPlaysRollingAndInHopAndOutlastsItsFile) {
    const std::string title = "Моя \"песня\" #1 100% 歌";
    launch();
    const std::string id = add(title + ".mp3", ClickTrack::steady(0.5, 40).mp3(), title);
    game.play("tap {}/ButtonExpand; wait 1; tap Normal/ButtonPlay; bot on; until note 12 30", id);
    EXPECT_EQ(game.state()["song"], id);

    launch();
    // With the source gone, the Hop run can only play from what the game kept of the song.
    std::filesystem::remove(game.folder / (title + ".mp3"));
    game.play("tap {}/ButtonExpand; wait 1; tap Hop/ButtonPlay; bot on; until note 12 30", id);
    EXPECT_EQ(game.state()["song"], id);
    EXPECT_EQ(game.state()["mode"], "Hop");
    game.quit();
    EXPECT_GE(clickTimes(game.recording).size(), 8u);
}

TEST_F(OwnSongs, EveryKindOfMp3PlaysAtItsOwnSpeedUnderItsTaggedTitle) {
    const std::vector<std::vector<std::string>> kinds{
        {"-m", "m"}, {"--resample", "22.05"}, {"--resample", "48"}, {"-V", "4"}};
    // Taken by value, since the title options are appended to each copy.
    for (std::vector<std::string> options : kinds) {
        const std::string title = "Clicks " + options[1];
        options.insert(options.end(), {"--tt", title});
        launch();
        const std::string id = add("song.mp3", ClickTrack::steady(0.5, 20).mp3(options), title);
        game.play("tap {}/ButtonExpand; wait 1; tap Normal/ButtonPlay; bot on; until gameState Playing 10; wait 8", id);
        game.quit();
        const auto clicks = clickTimes(game.recording);
        ASSERT_GE(clicks.size(), 10u) << title;
        // From click 1 to click 9 there are eight gaps of 0.5 s, so 4 s. A 22.05 kHz file played
        // as if it were 44.1 kHz would give 2 s.
        EXPECT_NEAR(clicks[9] - clicks[1], 4, 0.005) << title;
    }
}

TEST_F(OwnSongs, ABadFileGetsAMessageAndChangesNothing) {
    files::write(game.folder / "text.mp3", std::string(50'000, 'x'));
    files::write(game.folder / "empty.mp3", "");
    files::write(game.folder / "short.mp3", ClickTrack::steady(0.2, 1, 0).mp3());
    std::filesystem::create_directory(game.folder / "folder.mp3");
    launch();
    const auto songs = game.play("songs");
    const auto cached = cachedFiles();

    for (const std::string name : {"text", "empty", "gone", "folder", "short"}) {
        pick(name + ".mp3");
        EXPECT_TRUE(game.shows(name == "short" ? "too short" : "can’t be played")) << name;
        game.play("key back; wait 0.7");
    }
    // After a new launch, the comparison also covers what was stored, not just what the running
    // game held.
    launch();
    EXPECT_EQ(game.play("songs"), songs);
    EXPECT_EQ(cachedFiles(), cached);
}

TEST_F(OwnSongs, AFileThatGoesBeforeItsFirstRunGetsAMessageAndPlaysOnceItIsBack) {
    const std::string mp3 = ClickTrack::steady(0.5, 20).mp3();
    launch();
    const std::string id = add("mine.mp3", mp3, "mine");
    const auto cached = cachedFiles();
    std::filesystem::remove(game.folder / "mine.mp3");
    game.play("tap {}/ButtonPlay; wait 2", id);
    EXPECT_TRUE(game.shows("is missing"));
    EXPECT_EQ(cachedFiles(), cached);

    game.play("key back; wait 0.7");
    std::filesystem::create_directory(game.folder / "moved");
    // The same bytes and title from another folder must give the same id. Since add still expects
    // three entries, the new pick has to take the place of the old one, not double it.
    EXPECT_EQ(add("moved/mine.mp3", mp3, "mine"), id);
    game.play("tap {}/ButtonPlay; bot on; until note 3 30", id);
}

}  // namespace
