/*
 * Covers what is heard once a song is loaded: fades and competing loads in the player, the sound
 * setting, and the previewer that drives the player and calls back to a row in the song list. The
 * fixture loads one 6 s song first, and previews append to a text of notes and to a list of frame
 * numbers, which the tests compare. Times are tested with tolerances because they advance by whole
 * frames.
 */
#include "core/auto_sound.h"
#include "core/game_setting.h"
#include "engine/scene/frame.h"
#include "music/music_stage.h"
#include "music/song_previewer.h"

namespace {

class Playback : public MusicStage {
public:
    // Clicks at 0.495, 0.499, 2 and 4 s. The load is here and not in the constructor because
    // ASSERT_TRUE needs a function that can return early.
    void SetUp() override { ASSERT_TRUE(load(offer("a", {{0.495, 0.499, 2, 4}, 6}))); }

    std::shared_ptr<PreviewData> previewOf(const std::string& id, Component& row) {
        return SongPreviewer::createPreviewData(id, row,
                                                {.onResume = [=, this] { notes += id + " resumed; "; },
                                                 .onPause = [=, this] { notes += id + " paused; "; },
                                                 .onBeat = [this] { beatFrames.push_back(frame::count()); }});
    }

    SongPreviewer& previewer = root().addChild("Previewer").add<SongPreviewer>();
    Component& row = root().addChild("Row").add<Component>();
    std::string notes;
    std::vector<std::int64_t> beatFrames;
};

TEST_F(Playback, FadesRunInRealTimeAndEndWhereTheyAreInterrupted) {
    frame::Stillness still{"the test holds the time"};
    // Holds the game's time still, so a fade that followed it would never move.
    still.hold();
    player.setVolume(0.3f);
    player.smoothPlay(1);
    run(0.25f);
    // A quarter of a 1 s fade gives 0.25, so the fade starts from silence and not from the 0.3 set
    // before.
    EXPECT_NEAR(player.getVolume(), 0.25f, 0.02f);

    player.smoothPause(0.5f);
    run(0.25f);
    player.unpause();
    run(1);
    EXPECT_TRUE(player.isPlaying());
    // Unpausing halfway through the 0.5 s fade keeps the volume reached there, and it stays put
    // for the next second. The 0.5 shows that the fade out began at full volume.
    EXPECT_NEAR(player.getVolume(), 0.5f, 0.04f);

    player.smoothStop(0.5f);
    run(0.6f);
    // After a completed stop there is nothing to resume, so this must not start the song again.
    player.unpause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.getPosition(), 0);
}

TEST_F(Playback, TheNewestLoadWins) {
    player.loadSong(*SongData::defaultSongs()[0], false, 0, [](bool) { ADD_FAILURE() << "an older load called back"; });
    player.loadSong(*loader.songData(), true, 2, {});
    run(0.5f);
    EXPECT_NEAR(player.getMusicLength(), 6, 0.001);
    // Playback starts at 2 s and half a second passes.
    EXPECT_NEAR(player.getPosition(), 2.5, 0.04);
}

TEST_F(Playback, AnEffectThatPlaysOnAppearingObeysTheSoundSetting) {
    for (const bool on : {false, true}) {
        GameSetting::setSoundSetting(on);
        const AutoSound& sound = root().addChild("Box").add<AutoSound>("box_open");
        runFrames();
        EXPECT_EQ(sound.isPlaying(), on);
    }
}

TEST_F(Playback, APreviewFiresOneBeatAFrameAndLoopsAfterAGap) {
    previewer.play(previewOf("a", row));
    run(6.8f);
    ASSERT_EQ(beatFrames.size(), 4u);
    // The first two clicks are 4 ms apart, and the second waits for the next frame instead of
    // sharing one.
    EXPECT_EQ(beatFrames[1] - beatFrames[0], 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(previewer.checkSongPreviewing("a"));

    run(1);
    EXPECT_EQ(beatFrames.size(), 6u);
    // After 7.8 s the position is 0.8, so the 6 s song began again at 7 s, after a gap of 1 s. The
    // two early clicks have fired again, which makes 6 beats.
    EXPECT_NEAR(player.getPosition(), 0.8, 0.06);
}

TEST_F(Playback, APreviewResumedDuringItsFadeRunsOnceAndStaysAudible) {
    const auto preview = previewOf("a", row);
    previewer.play(preview);
    previewer.pause();
    run(0.2f);
    previewer.play(preview);
    previewer.unpause();
    previewer.play(preview);
    run(1);
    // Two plays and an unpause must not advance the preview's clock more than once a frame; it
    // would run past 1 s otherwise. The earlier fade must not finish either, or it would silence
    // the player.
    EXPECT_NEAR(preview->time, 1, 0.1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.getVolume(), 1);
}

TEST_F(Playback, ASeekResumesAPausedPreviewAndNeedsOne) {
    runFrames();
    EventManager::TriggerEvent(SeekMusicEvent{0.5f});
    EXPECT_FALSE(player.isPlaying());

    const auto preview = previewOf("a", row);
    previewer.play(preview);
    previewer.pause();
    // 0.75 lands at 3 s, which is that share of the last click's 4 s and not of the 6 s file. The
    // next note is then index 3, the click at 4 s.
    EventManager::TriggerEvent(SeekMusicEvent{0.75f});
    EXPECT_EQ(notes, "a resumed; a paused; a resumed; ");
    EXPECT_EQ(preview->commingNoteIndex, 3);
    EXPECT_FLOAT_EQ(player.getPosition(), 3);
}

TEST_F(Playback, OnlyAnotherSongPausesTheOldPreviewAndOnlyLivingRowsHearIt) {
    previewer.play(previewOf("a", row));
    previewer.play(previewOf("a", row));
    previewer.play(previewOf("b", row));
    // With the row gone its callbacks are dropped, so the pause below leaves no "b paused".
    row.node().destroy();
    run(1);
    previewer.pause();
    EXPECT_EQ(notes, "a resumed; a resumed; a paused; b resumed; ");
}

}  // namespace
