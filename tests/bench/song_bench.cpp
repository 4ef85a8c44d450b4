/*
 * Measures loading and playing songs on the real audio output, with OpenAL writing the mix to a
 * file. offer() puts a song into a folder that serves as the file store, and millisecondsToLoad()
 * takes it through the shared SongLoader while frames run at the device's pace. One test reports
 * load times, and the other finds the clicks in the written mix to see whether stalls shift the
 * music.
 */
#include <thread>

#include "bench/bench.h"
#include "engine/audio/mixer.h"
#include "engine/io/files.h"
#include "engine/loop.h"
#include "music/music_playback.h"
#include "music/song_loader.h"
#include "platform/config.h"
#include "support/click_track.h"
#include "support/process.h"
#include "support/stage.h"

namespace {

// On the device's own clock and thread, as in the real program; what is mixed goes to a file. OpenAL reads
// its configuration once, so each case needs a process of its own.
class SongBench : public Stage {
public:
    SongBench() {
        files::write(data / "alsoft.conf", fmt::format("[general]\ndrivers=wave\nsample-type=int16\nchannels=stereo\n"
                                                       "dither=false\n[wave]\nfile={}\n",
                                                       mix.string()));
        // Must come before audio::open(), as OpenAL would not read the file later. The members are
        // initialised before this body runs, so mix already has its path.
        setenv("ALSOFT_CONF", (data / "alsoft.conf").c_str(), 1);
        config::set("fileStore.url", "file://" + (data / "store").string() + "/");
        audio::open(audio::Output::Device);
    }
    // MusicThroughStalls has already closed the audio by then, so closing twice must stay
    // possible.
    ~SongBench() override { audio::close(); }

    // The name is both the song's id and its audio name, and the loader finds the music and the
    // beats under it in the store.
    SongRef offer(const std::string& name, const std::string& mp3, const ClickTrack& track) {
        files::write(data / "store" / (name + ".mp3"), mp3);
        files::write(data / "store" / (name + ".bytes"), track.beatFile());
        return SongData::cloudSongToLocalSong({.sId = name, .fAudio = name});
    }

    void runFrameWhenDue() {
        while (audio::framesDue() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Started after the wait for the device, so only the frame's own work is measured.
        const Meter frame;
        loop::runFrame();
        slowestFrameMs = std::max(slowestFrameMs, frame.milliseconds());
    }

    // Frames already due are run first, so that an old backlog is not charged to this load. The
    // result is elapsed time, including the waits between frames.
    double millisecondsToLoad(const SongRef& song) {
        while (audio::framesDue() > 0) loop::runFrame();
        const Meter load;
        loader.loadSong(song, {});
        // The call itself would hold up a frame in the game, so it competes for the slowest one.
        slowestFrameMs = std::max(slowestFrameMs, load.milliseconds());
        while (loader.isLoading()) runFrameWhenDue();
        EXPECT_EQ(loader.songData(), song);
        return load.milliseconds();
    }

    const std::filesystem::path mix = data / "mix.wav";
    SongLoader& loader = SongLoader::instance();
    double slowestFrameMs = 0;
};

TEST_F(SongBench, LoadingAHundredSeconds) {
    ASSERT_EQ(Process({"sh", "-c",
                       "sox -n -r 44100 -b 16 -c 2 -t wav - synth 100 pinknoise pinknoise vol 0.5 2>/dev/null | "
                       "lame --quiet -f -b 160 - \"$0\"",
                       data / "noise.mp3"})
                  .finish(),
              0);
    const std::string mp3 = files::read(data / "noise.mp3").value();
    std::vector<SongRef> songs;
    // 390 beats at 0.25 seconds take 97.5 seconds, which fits within the 100 seconds of noise.
    for (const char* name : {"a", "b", "c", "d", "e"}) songs.push_back(offer(name, mp3, ClickTrack::steady(0.25, 390)));

    // The order matters: the first pass leaves the songs on disk, where the second one finds them.
    for (const char* origin : {"the file store", "disk"}) {
        std::vector<double> loads;
        std::vector<double> slowestFrames;
        for (const SongRef& song : songs) {
            loads.push_back(millisecondsToLoad(song));
            // Reset for each song, so that one slow frame does not count for all that follow.
            slowestFrames.push_back(std::exchange(slowestFrameMs, 0));
        }
        report(fmt::format("100 s song from {}: ready", origin), Percentiles::of(loads).median, "ms", 250);
        report(fmt::format("100 s song from {}: slowest frame", origin), Percentiles::of(slowestFrames).median, "ms",
               4);
    }
}

// The music is started by a frame that is being caught up, and two more stalls follow.
TEST_F(SongBench, MusicThroughStalls) {
    const auto track = ClickTrack::steady(0.5, 8);
    millisecondsToLoad(offer("clicks", track.mp3(), track));
    // Seconds into the file; what belongs to a game time is mixed one constant lead after the device's count showed it.
    const double startedAt = audio::mixer().now() - audio::mixer().fromDevice(0);

    const auto stall = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    stall();
    audio::clock();
    MusicPlayback::instance().play();
    for (int frame = 0; frame < 180; ++frame) {
        // True for frames 69 and 139 of the 180, which gives the two later stalls.
        if (frame % 70 == 69) stall();
        runFrameWhenDue();
    }
    // Closed before the mix is read, so that the file is complete.
    audio::close();

    const auto clicks = clickTimes(mix);
    ASSERT_GE(clicks.size(), 4u);
    // Works back from the last click heard to where the file's music began. With five clicks, the
    // last one is matched to beats[4], which holds only if no click was lost or heard twice.
    const double musicStart = clicks.back() - track.beats[clicks.size() - 1];
    report("music against game time after 300 ms stalls", std::abs(musicStart - startedAt) * 1000, "ms", 25);
}

}  // namespace
