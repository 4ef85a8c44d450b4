#include <numeric>

#include "engine/io/files.h"
#include "play/rolling_run.h"

namespace {

class RollingSync : public RollingRun {
public:
    RollingSync() { game.recording = game.folder / "mix.wav"; }

    /// For each jump, the seconds by which it followed its click in the mix.
    std::vector<double> errors() {
        const auto jumps = beats();
        game.quit();
        const std::vector<double> clicks = clickTimes(game.recording);
        std::vector<double> found;
        for (const auto& jump : jumps) found.push_back(offsetFromNearest(clicks, jump["time"]));
        return found;
    }
};

TEST_F(RollingSync, EveryJumpMeetsItsClickThroughTheTutorialPausesAndAContinue) {
    installClickSong(game, ClickTrack::steady(0.613, 40));
    game.setPref("launch_tutorialNormal", 0);
    game.play("run clicks Normal Theme1; bot on; until gameState Playing 5; bot off");
    for (int step = 0; step < 3; ++step) game.play("until gameState Pause 5; wait 0.37; bot on; wait 0.1; bot off");
    game.play("bot on");
    for (int note = 8; note < 18; note += 2)
        game.play("until note {} 10; raise PAUSE_GAME; wait 0.71; raise RESUME_GAME", note);
    game.play("until note 22 10; bot off; until gameState GameOver 2; wait 3; raise CONTINUE_PLAYING");
    game.play("bot on; until stars 3 30");

    const auto found = errors();
    ASSERT_EQ(found.size(), 40);
    for (size_t note = 0; note < found.size(); ++note) EXPECT_NEAR(found[note], 0, 0.025) << "note " << note;
}

// A touch is judged at its own moment, wherever that falls between frames: the bot's jumps meet their clicks to the
// millisecond, and touches 70 ms off the beat are all Perfect, 110 ms off all Great (the zigzag's square lets a touch
// on a slanting leg be nearer on each axis, so it is left out there).
TEST_F(RollingSync, ATouchIsJudgedAtItsOwnMomentBetweenFrames) {
    installClickSong(game, ClickTrack::steady(0.613, 40));
    for (const char* mode : {"Normal", "ZigZag", "PlanetRush"}) {
        SCOPED_TRACE(mode);
        game.play("run clicks {} Theme1; bot on; until stars 2 30", mode);
        const auto found = errors();
        ASSERT_GE(found.size(), 20);
        for (size_t note = 0; note < found.size(); ++note) EXPECT_NEAR(found[note], 0, 0.003) << "note " << note;

        for (const auto& [offset, accuracy] : {std::pair{-70, "Perfect"}, {70, "Perfect"}, {110, "Great"}}) {
            if (offset == 110 && std::string_view(mode) == "ZigZag") continue;
            game.play("run clicks {} Theme1; bot on {}; until stars 2 30", mode, offset);
            const auto judged = beats();
            ASSERT_GE(judged.size(), 20);
            for (const auto& beat : judged)
                EXPECT_EQ(beat["accuracy"], accuracy) << offset << " ms at " << beat["time"];
        }
        game.quit();
    }
}

TEST_F(RollingSync, EveryLapBeginsWithItsMusicAndNoneDriftsFromIt) {
    constexpr int NOTES = 180;
    constexpr double ONE_FRAME = 1.0 / 60;  // the bot touches on frames, and a later lap's clicks fall between them
    installClickSong(game, ClickTrack::steady(0.5, NOTES));
    for (const char* mode : {"Normal", "ZigZag", "PlanetRush"}) {
        SCOPED_TRACE(mode);
        game.play("run clicks {} Theme1; bot on; until lap 2 120", mode);
        game.play("until note {} 120; until note 0 2; raise PAUSE_GAME; wait 1; raise RESUME_GAME", NOTES - 1);
        game.play("until lap 4 120");

        const auto found = errors();
        ASSERT_EQ(found.size(), 3 * NOTES);
        const auto meanOfTen = [&](int first) { return std::accumulate(&found[first], &found[first] + 10, 0.0) / 10; };
        for (int lap = 0; lap < 3; ++lap) {
            const double atStart = meanOfTen(lap * NOTES);
            EXPECT_NEAR(atStart, 0, ONE_FRAME) << "lap " << lap + 1;
            EXPECT_NEAR(meanOfTen((lap + 1) * NOTES - 10), atStart, 0.01) << "lap " << lap + 1;
        }
    }
}

// The third star lies on the platform that closes the lap: a fall after it keeps all three and the second lap's pace.
TEST_F(RollingSync, AFallAfterThePlatformOfTheThirdStarContinuesTheSecondLapInTime) {
    constexpr double GAP = 0.613;
    installClickSong(game, ClickTrack::steady(GAP, 30));
    game.play("change gems 5; run clicks Normal Theme1; bot on; until stars 2 60; until note 0 30; bot off");
    const int score = game.play("until popup PopupContinueGame 10; wait 0.5; state")["score"];
    const auto fallen = game.play("tap ButtonContinueGem; wait 1; state");
    EXPECT_EQ(fallen["gameState"], "PrePlay");
    EXPECT_EQ(fallen["gems"], 0);
    EXPECT_EQ(fallen["stars"], 3);
    EXPECT_EQ(fallen["lap"], 2);
    EXPECT_EQ(fallen["note"], 0);
    EXPECT_EQ(fallen["score"], score);

    const auto lapTwo = game.play("bot on; until note 29 30; state");
    EXPECT_EQ(lapTwo["lap"], 2);
    EXPECT_EQ(lapTwo["stars"], 3);
    EXPECT_GT(lapTwo["score"], score);
    game.play("until lap 3 10");
    const auto jumps = beats();
    ASSERT_EQ(jumps.size(), 60);
    const double lapTwoGap = (double(jumps[59]["time"]) - double(jumps[30]["time"])) / 29;
    EXPECT_NEAR(lapTwoGap, GAP / 1.2, 0.005);
    const auto found = errors();
    for (size_t note = 0; note < found.size(); ++note) EXPECT_NEAR(found[note], 0, 0.025) << "note " << note;
}

// The run that plays itself jumps at each note's own moment, between frames, and the rush's Perfect tick is cued then:
// on its beat, as the music has it. The song is silent but for one click before its notes, which places the music in
// the mix.
TEST_F(RollingSync, TheRunThatPlaysItselfTicksOnItsBeats) {
    const ClickTrack notes = ClickTrack::steady(0.613, 24, 1.5);
    const ClickTrack marker{.beats = {0.5}, .length = notes.length};
    installClickSong(game, marker);
    files::write(game.dataFolder() / "TrackData/clicks.bytes", notes.beatFile());
    game.config["autoplayFirstLap"] = true;
    game.play("run clicks PlanetRush Theme1; until gameState PrePlay 5; wait 3; tap TapToStart; until stars 2 40");
    const auto ticks = beats();
    game.quit();

    const std::vector<double> clicks = clickTimes(game.recording);
    ASSERT_EQ(clicks.size(), 1);
    ASSERT_GE(ticks.size(), 12);
    for (const auto& tick : ticks) {
        const double time = tick["time"];
        EXPECT_EQ(tick["accuracy"], "Perfect") << time;
        const double sinceBeat = offsetFromNearest(notes.beats, time - clicks[0] + marker.beats[0]);
        EXPECT_NEAR(sinceBeat, 0, 0.001) << time;
    }
}

// With a latency set, the music is started that much earlier so as to be heard in time with the track, and the run
// that plays itself jumps when a note is heard. Its tick is played with the note's music, a latency before the jump,
// so that it too is heard on the note. The mix here has no latency, so the ticks fall on the notes as played.
TEST_F(RollingSync, TheTickOfTheRunThatPlaysItselfIsHeardOnItsNoteWhateverTheLatency) {
    const ClickTrack notes = ClickTrack::steady(0.613, 24, 1.5);
    const ClickTrack marker{.beats = {0.5}, .length = notes.length};
    installClickSong(game, marker);
    files::write(game.dataFolder() / "TrackData/clicks.bytes", notes.beatFile());
    game.setPref("sound", 1);
    game.setPref("music_latency", 0.1f);
    game.config["autoplayFirstLap"] = true;
    game.play("run clicks PlanetRush Theme1; until gameState PrePlay 5; wait 3; tap TapToStart; until stars 2 40");
    game.quit();

    // The marker is the one click of the song's own pitch; the ticks are the run's sounds nearest the notes.
    const std::vector<double> heard = clickTimes(game.recording);
    const auto isMarker = [&](double time) {
        return std::abs(clickPitch(game.recording, time) - ClickTrack::toneHz) < 50;
    };
    const auto marked = std::ranges::find_if(heard, isMarker);
    ASSERT_NE(marked, heard.end());
    const double songStart = *marked - marker.beats[0];
    std::size_t ticks = 0;
    for (const double time : heard) {
        const double sinceNote = offsetFromNearest(notes.beats, time - songStart);
        if (std::abs(sinceNote) > 0.05) continue;
        ++ticks;
        // The loopback device starts a sound of a moment between frames at its frame, and the tick's clip takes 2 ms
        // to rise.
        EXPECT_GE(sinceNote, 0) << time;
        EXPECT_LE(sinceNote, 1.0 / 60 + 0.003) << time;
    }
    EXPECT_GE(ticks, 12);
}

TEST_F(RollingRun, ASongOfOneNoteGoesRoundAndRound) {
    installClickSong(game, ClickTrack::steady(0.5, 1, 0));
    for (const char* mode : {"Normal", "LeftOrRight", "ZigZag"}) {
        game.play("bot on; run clicks {} Theme1; until lap 6 60", mode);
        EXPECT_EQ(beats().size(), 5) << mode;
    }
}

TEST_F(RollingRun, ARunnerThatOutrunsFiveThousandNotesFalls) {
    for (const double gap : {0.021, 0.17}) {
        installClickSong(game, ClickTrack::steady(1, 1));  // the beats alone need to be long
        files::write(game.dataFolder() / "TrackData/clicks.bytes", ClickTrack::steady(gap, 5000).beatFile());
        for (const char* mode : {"Normal", "ZigZag"}) {
            game.play("bot on; run clicks {} Theme1; until gameState GameOver 120", mode);
            EXPECT_EQ(game.state()["notes"], 5000);
        }
        game.quit();
    }
}

}  // namespace
