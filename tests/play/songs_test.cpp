#include <gtest/gtest.h>

#include "engine/audio/wav.h"
#include "support/click_track.h"
#include "support/driven_game.h"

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

}  // namespace
