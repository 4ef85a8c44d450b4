// The real sound path, heard through a sound server that the test starts for itself: a null sink, recorded from its
// monitor. Everything else plays on the loopback device.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/device.h"
#include "engine/loop.h"
#include "engine/scene/frame.h"
#include "support/click_track.h"
#include "support/pacing.h"
#include "support/sound_server.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace {

constexpr int HEARD_LEVEL = 4000;  // of 32768: the first millisecond of a click and of the metronome

// The recording's time at game time 0, by the music: roughly from its first click, then the median over every click.
double musicOrigin(const std::vector<double>& heard, const std::vector<double>& clicks) {
    const double rough = heard.front() - clicks.front();
    std::vector<double> origins;
    for (const double click : clicks) origins.push_back(rough - offsetFromNearest(heard, rough + click));
    std::ranges::sort(origins);
    return origins[origins.size() / 2];
}

class SoundServerTest : public Stage {
public:
    // Frames as the window loop runs them: as many as the device's clock owes. Notes when the clock read what.
    void runFor(double seconds, const std::function<void()>& eachFrame) {
        const double end = audio::clock() + seconds;
        while (audio::clock() < end) {
            const int due = audio::framesDue();
            // A reading that the machine interrupted would not say when the clock read what.
            const double before = monotonicSeconds();
            const double time = audio::clock();
            if (const double after = monotonicSeconds(); after - before < 0.0002)
                clockReadings.emplace_back(after, time);
            if (due == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (int i = 0; i < due; ++i) {
                eachFrame();
                loop::runFrame();
            }
        }
    }

    // The metronome pressed four times a second, as a frame's work for runFor. One kept across runs keeps its pace
    // from one run to the next.
    static std::function<void()> pressing() {
        return [nextPress = 0.0]() mutable {
            if (audio::now() < nextPress) return;
            audio::play("metronome");
            nextPress = audio::now() + 0.25;
        };
    }

    std::vector<std::pair<double, double>> clockReadings;  // real seconds, the clock
};

// The device opens on that server from now on.
void soundOn(const SoundServer& server) {
    setenv("PULSE_SERVER", server.address().c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
}

// The readings from `from` on the clock.
std::vector<std::pair<double, double>> after(const std::vector<std::pair<double, double>>& readings, double from) {
    std::vector<std::pair<double, double>> later;
    std::ranges::copy_if(readings, std::back_inserter(later),
                         [&](const auto& reading) { return reading.second >= from; });
    return later;
}

// A click track plays at 1.25 times its speed, and between its clicks the metronome sounds, at a frame's own time or at
// a moment of its own between two frames. Every sound is heard at its game time plus the latency that the device's
// figure gives, and the clock runs as a straight line against real time.
TEST_F(SoundServerTest, EffectsAndMusicAreHeardAtTheirTimePlusOneLatency) {
    const SoundServer server;
    soundOn(server);
    MonitorRecording recording(server);

    audio::open(audio::Output::Device);
    EXPECT_FALSE(audio::isOutputLatencySettled());

    constexpr float pitch = 1.25f;
    constexpr double gap = 0.8;  // seconds of the clip between clicks
    const auto track = ClickTrack::steady(gap, 30, 0.5);
    AudioSource& song = root().addChild("Music").add<AudioSource>();
    song.setClip(AudioClip::decodeBytes(track.mp3()));
    waitForOutsideWork();
    song.setPitch(pitch);
    runFor(3, [] {});  // the server settles, and the clock draws its line
    const double settled = audio::clock();

    // Even effects are played in the frame nearest their time, and every other one of them is stopped a frame later,
    // which is before it is heard. Odd ones are presses: each is played at its own moment, by the first frame that runs
    // once the clock has passed it, as the window's loop handles a touch. Between a click and an effect, a sound is
    // played and stopped in one frame, and so never heard.
    AudioSource& stopped = root().addChild("Stopped").add<AudioSource>("metronome");
    double started = -1;
    std::vector<double> clicks, effects, unheard;  // game time
    std::vector<bool> pressed;
    runFor((track.length + 1) / pitch, [&] {
        const double now = audio::now();
        if (started < 0) {
            song.play();
            started = now;
            for (const double beat : track.beats) {
                clicks.push_back(started + beat / pitch);
                effects.push_back(started + (beat + gap / 2) / pitch);
                unheard.push_back(started + (beat + gap / 4) / pitch);
            }
        }
        if (stopped.isPlaying()) stopped.stop();
        for (const double moment : unheard) {
            if (moment <= now && moment > now - 1.0 / frame::RATE) {
                stopped.play();
                stopped.stop();
            }
        }
        pressed.resize(effects.size());
        for (std::size_t i = 0; i < effects.size(); ++i) {
            if (i % 2 == 1 && !pressed[i] && audio::clock() >= effects[i]) {
                audio::play("metronome", 1, 1, effects[i]);
                pressed[i] = true;
            }
            const double due = effects[i] - 0.5 / frame::RATE;
            if (i % 2 == 0 && due <= now && due > now - 1.0 / frame::RATE) {
                if (i % 4 == 0) audio::play("metronome");
                if (i % 4 == 2) stopped.play();
                effects[i] = now;
            }
        }
    });
    recording.stop();
    const std::optional<double> latency = audio::outputLatency();
    EXPECT_TRUE(audio::isOutputLatencySettled());
    audio::close();
    ASSERT_TRUE(latency.has_value());

    // Each sound is matched with the onset nearest to where the music puts its time. A machine that stalls may drop an
    // effect of a frame run long after its time, and nothing else.
    const std::vector<double> heard = recording.onsets(0.1, HEARD_LEVEL);
    const double music = musicOrigin(heard, clicks);
    const auto settledReadings = after(clockReadings, settled);
    const Line clockOnWall = Line::fit(settledReadings);
    std::vector<double> wanderings;
    for (const auto& [wall, time] : settledReadings) wanderings.push_back(time - clockOnWall(wall));
    const auto wallAt = [&](double time) { return (time - clockOnWall.offset) / clockOnWall.slope; };
    std::vector<double> clickOffsets, effectOffsets, pressToSound;
    for (const auto& [times, offsets] : {std::pair(&clicks, &clickOffsets), std::pair(&effects, &effectOffsets)}) {
        for (std::size_t i = 0; i < times->size(); ++i) {
            const double time = (*times)[i];
            const double offset = -offsetFromNearest(heard, music + time);
            if (std::abs(offset) >= 0.1) continue;
            offsets->push_back(offset);
            if (times == &effects && i % 2 == 1)
                pressToSound.push_back(recording.wallOf(music + time + offset) - wallAt(time));
        }
    }
    for (const double time : unheard) EXPECT_GT(std::abs(offsetFromNearest(heard, music + time)), 0.05) << time;
    ASSERT_GE(clickOffsets.size(), clicks.size() * 9 / 10);
    ASSERT_GE(effectOffsets.size(), effects.size() * 9 / 10);
    const Spread clickSpread(clickOffsets), effectSpread(effectOffsets), answers(pressToSound);
    const double heardAfter = recording.wallOf(music + started) - wallAt(started);
    const Spread clockWander(wanderings);
    std::printf(
        "latency %.1f ms; music heard %.1f ms late; clicks %.2f (%.2f..%.2f, worst %.2f) ms; "
        "effects %.1f (%.1f..%.1f, worst %.1f) ms; press to sound %.1f (%.1f..%.1f) ms; "
        "clock against real time %.2f..%.2f ms\n",
        *latency * 1e3, heardAfter * 1e3, clickSpread.median * 1e3, clickSpread.p5 * 1e3, clickSpread.p95 * 1e3,
        clickSpread.worst * 1e3, effectSpread.median * 1e3, effectSpread.p5 * 1e3, effectSpread.p95 * 1e3,
        effectSpread.worst * 1e3, answers.median * 1e3, answers.p5 * 1e3, answers.p95 * 1e3, clockWander.p5 * 1e3,
        clockWander.p95 * 1e3);
    EXPECT_LE(clockWander.p95 - clockWander.p5, 0.001);
    EXPECT_LE(effectSpread.p95 - effectSpread.p5, 0.004);
    EXPECT_LE(answers.p95 - answers.p5, 0.004);
    EXPECT_LE(clickSpread.p95 - clickSpread.p5, 0.001);
    EXPECT_NEAR(effectSpread.median, 0, 0.002);
    EXPECT_NEAR(heardAfter, *latency, 0.005);
    EXPECT_NEAR(answers.median, *latency, 0.001);  // the device's figure is what is heard
}

// Standard error, caught in a file while it lives: what the game and its libraries write.
class CaughtErrors {
public:
    CaughtErrors() : kept_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int file = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~CaughtErrors() {
        std::fflush(stderr);
        dup2(kept_, STDERR_FILENO);
        ::close(kept_);
    }
    CaughtErrors(const CaughtErrors&) = delete;
    CaughtErrors& operator=(const CaughtErrors&) = delete;

    std::vector<std::string> lines() const {
        std::fflush(stderr);
        std::ifstream in(file_);
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    }

private:
    TempFolder folder_;
    std::filesystem::path file_ = folder_ / "errors";
    int kept_;
};

// The lines from the one numbered `first` on, as they were written.
std::string joinedFrom(const std::vector<std::string>& lines, std::size_t first) {
    std::string written;
    for (std::size_t i = first; i < lines.size(); ++i) written += lines[i] + "\n";
    return written;
}

// The first number of each line of pactl's short lists whose line holds `mark`.
std::optional<std::string> indexOf(const std::string& list, const std::string& mark) {
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(mark) != std::string::npos) return line.substr(0, line.find_first_of(" \t"));
    }
    return std::nullopt;
}

// The sound is taken from under the game in each way that a desktop takes it: the stream moved to another output,
// the output it plays on taken away, the server killed and started again. Presses go on being played, a few a second,
// and are heard again soon after each; the clock goes on along its line; and the game writes a line or two, not one
// at every reading of a device that has gone.
TEST_F(SoundServerTest, TheSoundComesBackWhereverTheDeviceGoes) {
    constexpr double HEARD_AGAIN_WITHIN = 5;  // seconds
    constexpr std::size_t FEWEST_LINES = 4;
    constexpr const char* OTHER = "zumbrel_other";
    SoundServer server;
    soundOn(server);
    const std::string otherSink = server.pactl({"load-module", "module-null-sink", std::string("sink_name=") + OTHER,
                                                "rate=" + std::to_string(SoundServer::RATE)});
    const CaughtErrors errors;
    audio::open(audio::Output::Device);
    const std::function<void()> press = pressing();
    runFor(5, press);

    struct Way {
        const char* name;
        std::function<void()> takeAway;
        const char* heardOn;
    };
    const Way ways[] = {
        {"the stream moved",
         [&] {
             const auto stream = indexOf(server.pactl({"list", "short", "sink-inputs"}), "");
             ASSERT_TRUE(stream.has_value());
             server.pactl({"move-sink-input", *stream, OTHER});
         },
         OTHER},
        {"its output unloaded",
         [&] {
             server.pactl({"unload-module", otherSink.substr(0, otherSink.find('\n'))});
         },
         SoundServer::SINK},
        {"the server killed and started again", [&] { server.restart(); }, SoundServer::SINK},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        clockReadings.clear();
        runFor(1, press);
        const std::size_t linesBefore = errors.lines().size();
        const double takenAt = monotonicSeconds();
        way.takeAway();
        MonitorRecording recording(server, way.heardOn);
        runFor(HEARD_AGAIN_WITHIN + 1, press);
        recording.stop();

        const std::vector<double> heard = recording.onsets(0.1, HEARD_LEVEL);
        ASSERT_FALSE(heard.empty());
        const double heardAfter = recording.wallOf(heard.front()) - takenAt;
        const Line line = Line::fit(clockReadings);
        std::vector<double> wander;
        for (const auto& [wall, time] : clockReadings) wander.push_back(time - line(wall));
        const Spread clockWander(wander);
        const auto lines = errors.lines();
        std::printf(
            "%s: heard again %.2f s after, %zu presses heard; clock less its line %.2f..%.2f, worst %.2f ms; "
            "%zu lines written\n",
            way.name, heardAfter, heard.size(), 1e3 * clockWander.p5, 1e3 * clockWander.p95, 1e3 * clockWander.worst,
            lines.size() - linesBefore);
        EXPECT_LE(heardAfter, HEARD_AGAIN_WITHIN);
        EXPECT_LE(clockWander.p95 - clockWander.p5, 0.001);
        EXPECT_LE(lines.size() - linesBefore, FEWEST_LINES) << joinedFrom(lines, linesBefore);
    }
    audio::close();
}

// A server that is gone for ten seconds: the game plays on in silence, writes a line or two meanwhile rather than one
// at every reading of the clock, and is heard again soon after a server is back.
TEST_F(SoundServerTest, TheSoundComesBackAfterTenSecondsWithoutAServer) {
    constexpr double HEARD_AGAIN_WITHIN = 5;  // seconds
    constexpr std::size_t FEWEST_LINES = 4;
    SoundServer server;
    soundOn(server);
    const CaughtErrors errors;
    audio::open(audio::Output::Device);
    const std::function<void()> press = pressing();
    runFor(3, press);

    server.kill();
    const std::size_t linesBefore = errors.lines().size();
    const double killedAt = monotonicSeconds();
    runFor(10, press);
    EXPECT_NEAR(monotonicSeconds() - killedAt, 10, 0.2);  // silence keeps real time
    const auto lines = errors.lines();
    EXPECT_LE(lines.size() - linesBefore, FEWEST_LINES) << joinedFrom(lines, linesBefore);

    const double startedAt = monotonicSeconds();
    server.start();
    MonitorRecording recording(server);
    runFor(HEARD_AGAIN_WITHIN + 1, press);
    recording.stop();
    audio::close();
    const std::vector<double> heard = recording.onsets(0.1, HEARD_LEVEL);
    ASSERT_FALSE(heard.empty());
    const double heardAfter = recording.wallOf(heard.front()) - startedAt;
    std::printf("%zu lines written in ten seconds without a server; heard %.2f s after it started again\n",
                lines.size() - linesBefore, heardAfter);
    EXPECT_LE(heardAfter, HEARD_AGAIN_WITHIN);
}

// A game launched before its sound server plays on in silence, and is heard soon after the server starts, having
// written a line or two meanwhile.
TEST_F(SoundServerTest, TheSoundComesWhenTheServerStartsAfterTheGame) {
    constexpr double HEARD_AGAIN_WITHIN = 5;  // seconds
    constexpr std::size_t FEWEST_LINES = 4;
    SoundServer server(false);
    setenv("PULSE_SERVER", server.address().c_str(), 1);
    setenv("ALSOFT_DRIVERS", "pulse", 1);
    const CaughtErrors errors;
    audio::open(audio::Output::Device);
    double nextPress = 0;
    const auto press = [&] {
        if (audio::now() < nextPress) return;
        audio::play("metronome");
        nextPress = audio::now() + 0.25;
    };
    const double openedAt = monotonicSeconds();
    runFor(3, press);
    EXPECT_NEAR(monotonicSeconds() - openedAt, 3, 0.1);  // silence keeps real time

    const double startedAt = monotonicSeconds();
    server.start();
    MonitorRecording recording(server);
    runFor(HEARD_AGAIN_WITHIN + 1, press);
    recording.stop();
    audio::close();
    const auto lines = errors.lines();
    std::string written;
    for (const std::string& line : lines) written += line + "\n";
    EXPECT_LE(lines.size(), FEWEST_LINES) << written;
    const std::vector<double> heard = recording.onsets(0.1, HEARD_LEVEL);
    ASSERT_FALSE(heard.empty());
    const double heardAfter = recording.wallOf(heard.front()) - startedAt;
    std::printf("%zu lines written; heard %.2f s after the server started, %zu presses heard\n", lines.size(),
                heardAfter, heard.size());
    EXPECT_LE(heardAfter, HEARD_AGAIN_WITHIN);
}

// A song that is playing when its server is killed and started again goes on from where the game has got to: the
// clicks heard after are each at their time on the game's clock plus one latency, as they were before.
TEST_F(SoundServerTest, TheMusicJoinsAtItsPlaceWhenTheDeviceComesBack) {
    SoundServer server;
    soundOn(server);
    audio::open(audio::Output::Device);
    const auto track = ClickTrack::steady(0.5, 40, 0.5);
    AudioSource& song = root().addChild("Music").add<AudioSource>();
    song.setClip(AudioClip::decodeBytes(track.mp3()));
    waitForOutsideWork();
    runFor(2, [] {});
    double started = -1;
    const auto play = [&] {
        if (started >= 0) return;
        song.play();
        started = audio::now();
    };
    runFor(4, play);
    const double restartedAt = monotonicSeconds();
    server.restart();
    MonitorRecording recording(server);
    clockReadings.clear();
    runFor(track.length - 4, play);
    recording.stop();
    const std::optional<double> latency = audio::outputLatency();
    audio::close();
    ASSERT_TRUE(latency.has_value());

    const Line clockOnWall = Line::fit(after(clockReadings, audio::now() - 4));
    const auto wallAt = [&](double time) { return (time - clockOnWall.offset) / clockOnWall.slope; };
    const std::vector<double> heard = recording.onsets(0.1, HEARD_LEVEL);
    ASSERT_FALSE(heard.empty());
    std::vector<double> offsets;  // seconds from a click's game time plus the latency to its being heard
    for (const double onset : heard) {
        const double wall = recording.wallOf(onset);
        double nearest = 1e9;
        for (const double beat : track.beats) {
            const double off = wall - wallAt(started + beat) - *latency;
            if (std::abs(off) < std::abs(nearest)) nearest = off;
        }
        offsets.push_back(nearest);
    }
    const Spread spread(offsets);
    std::printf("music heard again %.2f s after the restart; %zu clicks, %.2f (%.2f..%.2f, worst %.2f) ms off\n",
                recording.wallOf(heard.front()) - restartedAt, heard.size(), 1e3 * spread.median, 1e3 * spread.p5,
                1e3 * spread.p95, 1e3 * spread.worst);
    EXPECT_LE(recording.wallOf(heard.front()) - restartedAt, 5);
    EXPECT_GE(heard.size(), 20u);
    EXPECT_NEAR(spread.median, 0, 0.003);
    EXPECT_LE(spread.p95 - spread.p5, 0.002);
}

// The size of the device's updates is the player's where one of the library's usual files sets it, and short
// otherwise. The library reads its configuration once in a process, so each device opens in a process of its own.
TEST(SoundDevice, UpdatesAreShortUnlessThePlayerSetTheirSize) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [configuration, shortest, longest] : {std::tuple{"[general]\nperiod_size = 2048\n", 0.04, 0.05},
                                                           {"[general]\nchannels = stereo\n", 0.005, 0.007}}) {
        const TempFolder home;
        std::ofstream(home / ".alsoftrc") << configuration;
        EXPECT_EXIT(
            {
                setenv("HOME", home.path().c_str(), 1);
                setenv("ALSOFT_DRIVERS", "null", 1);
                unsetenv("ALSOFT_CONF");
                unsetenv("XDG_CONFIG_HOME");
                const auto device = audio::Device::open(false);
                const double update = device ? device->updateSeconds() : 0;
                std::_Exit(update >= shortest && update <= longest ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << configuration;
    }
}

}  // namespace
