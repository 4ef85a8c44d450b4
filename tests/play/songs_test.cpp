/*
 * Checks where the game's song list comes from and how it fetches a song it does not have yet. One
 * test compares a plain start with a start after a song has been installed; the other puts a local
 * HTTP peer in place of the file store and takes one download through a stall, a cancel and a
 * retry. Each test makes its own game, so they share no state.
 */
#include <gtest/gtest.h>

#include "engine/audio/wav.h"
#include "engine/io/files.h"
#include "support/click_track.h"
#include "support/driven_game.h"
#include "support/http_peer.h"

namespace {

TEST(Songs, TheGameStartsWithTheTableOrWithTheListItCached) {
    DrivenGame game;
    game.recording = game.folder / "mix.wav";
    const auto songs = game.play("wait 1; songs")["songs"];
    ASSERT_EQ(songs.size(), 30u);
    EXPECT_EQ(songs[0]["id"], "paper_comet_e");
    EXPECT_EQ(songs[0]["lapLimit"], 1);
    EXPECT_EQ(audio::readWav(game.recording).stereo.size(), 2u * 44100);
    game.quit();

    installClickSong(game, ClickTrack::steady(0.5, 4));
    EXPECT_EQ(game.play("songs")["songs"].at(0)["id"], "clicks");
}

TEST(Songs, ADownloadShowsItsProgressCanBeCancelledAndWorksTheNextTime) {
    const auto stored = [](const char* name) { return files::read(files::resourceFolder() / "store" / name).value(); };
    HttpPeer store;
    store.serve("/dune_runner_e.bytes", {.body = stored("dune_runner_e.bytes")});
    store.serve("/dune_runner.mp3", {.body = stored("dune_runner.mp3"), .fault = HttpPeer::Fault::Stall});
    DrivenGame game;
    game.config["fileStore"]["url"] = store.url();
    game.setPref("num_sessions", 3);
    game.setPref("auto_preview", 0);
    game.setPref("user_xp_lowBits", 600);

    game.play("until scene Songbook 5; wait 1; drag 360 1000 360 700 1; wait 1; tap dune_runner_e/ButtonPlay");
    // The stalled download holds its progress near half, shown as 49% or 50%. The loop gives up
    // after 50 waits of 0.2 s, about ten seconds.
    for (int tries = 0; tries < 50 && !game.shows("49%") && !game.shows("50%"); ++tries) game.play("wait 0.2");
    EXPECT_TRUE(game.shows("49%") || game.shows("50%"));
    EXPECT_EQ(game.play("key back; wait 0.6; state")["popup"], "PopupDownloadSongProgress");

    // The wait after the cancel gives a late answer time to arrive; it must neither open the song
    // nor leave a file.
    EXPECT_EQ(game.play("tap ButtonCancel; until popup null 1; wait 2; state")["scene"], "Songbook");
    EXPECT_EQ(game.state()["popup"], nullptr);
    EXPECT_EQ(game.state()["requesting"], false);
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / "Musics/dune_runner.mp3"));

    store.serve("/dune_runner.mp3", {.body = stored("dune_runner.mp3")});
    game.play("tap dune_runner_e/ButtonPlay; until song dune_runner_e 30");
    EXPECT_EQ(game.state()["popup"], nullptr);
}

}  // namespace
