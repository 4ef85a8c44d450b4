#include "engine/audio/audio.h"

#include <random>
#include <thread>

#include "support/sound_server.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/device_clock.h"
#include "engine/audio/mixer.h"
#include "engine/audio/mp3.h"
#include "engine/audio/wav.h"
#include "engine/io/files.h"
#include "engine/scene/frame.h"
#include "support/click_track.h"
#include "support/pacing.h"
#include "support/stage.h"

namespace {

class Audio : public Stage {
public:
    Audio() { audio::open(audio::Output::Loopback, mix); }
    ~Audio() override { audio::close(); }

    static std::shared_ptr<AudioClip> decoded(std::string mp3) {
        const auto clip = AudioClip::decodeBytes(std::move(mp3));
        waitForOutsideWork();
        return clip;
    }

    void expectClicks(const std::vector<double>& expected, double tolerance) const {
        const auto heard = clickTimes(mix);
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], expected[i], tolerance) << "click " << i;
    }

    const std::filesystem::path mix = data / "mix.wav";
    AudioSource& source = root().addChild("Source").add<AudioSource>();
};

TEST_F(Audio, SeeksAndPausesLandOnTheirSample) {
    source.setClip(decoded(ClickTrack::steady(1, 8).mp3()));
    run(0.5f);
    source.setTime(2.7f);
    source.play();
    run(1);
    source.setTime(0.9f);
    run(0.5f);
    source.pause();
    run(1);
    source.unpause();
    run(1);
    expectClicks({0.8, 1.6, 3.6}, 0.0005);
    EXPECT_NEAR(source.time(), 2.4, 1e-4);
}

TEST_F(Audio, SpeedRaisesTempoAndPitchTogether) {
    source.setClip(decoded(ClickTrack::steady(1.2, 3, 1.2).mp3()));
    source.setPitch(1.2f);
    source.play();
    run(3.5f);
    expectClicks({1, 2, 3}, 0.001);
    EXPECT_NEAR(clickPitch(mix, 2), 1.2 * ClickTrack::toneHz, 20);
}

// Left alone, the device's rounding of this pitch is 12 ms out after a minute.
TEST_F(Audio, ALongSongDoesNotDrift) {
    const float pitch = 4200.9f / 4096;
    const auto track = ClickTrack::steady(10, 7);
    source.setClip(decoded(track.mp3()));
    source.setPitch(pitch);
    source.play();
    run(61);
    std::vector<double> expected;
    for (const double beat : track.beats) expected.push_back(beat / pitch);
    expectClicks(expected, 0.001);
}

TEST_F(Audio, EveryKindOfMp3PlaysAtItsOwnSpeedAndLength) {
    const std::vector<std::string> kinds[] = {
        {"-m", "m"}, {"--resample", "22.05", "-b", "64"}, {"--resample", "48"}, {"-V", "4"}};
    std::vector<double> expected;
    for (const auto& options : kinds) {
        source.setClip(decoded(ClickTrack{{0.5, 1.5}, 2}.mp3(options)));
        EXPECT_NEAR(source.clip()->length(), 2, 0.001) << options[1];
        expected.insert(expected.end(), {frame::unscaledTime() + 0.5, frame::unscaledTime() + 1.5});
        source.play();
        run(2.5f);
    }
    expectClicks(expected, 0.002);
}

TEST_F(Audio, WhatIsNotAudioFailsWithoutAWord) {
    std::mt19937 random(1);
    std::string noise(1 << 20, 0);
    for (char& byte : noise) byte = static_cast<char>(random());

    testing::internal::CaptureStderr();
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"), noise}) {
        const auto clip = decoded(bytes);
        EXPECT_FALSE(clip->isReady() || clip->isLoading()) << bytes.size();
        source.setClip(clip);
        source.play();
        EXPECT_FALSE(source.isPlaying());
    }
    for (const auto& path : {data / "gone.mp3", data.path(), std::filesystem::path("/dev/zero")}) {
        const auto clip = AudioClip::decodeFile(path);
        waitForOutsideWork();
        EXPECT_NE(clip->error(), "") << path;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Audio, ASourceKeepsItsTimeAndRulesWithNoDevice) {
    audio::close();
    source.setClip(decoded(ClickTrack{{1}, 2}.mp3()));
    source.unpause();
    EXPECT_FALSE(source.isPlaying());

    source.setPitch(2);
    source.play();
    run(0.5f);
    EXPECT_NEAR(source.time(), 1, 1e-4);
    source.play();
    EXPECT_EQ(source.time(), 0);
    run(1.1f);
    EXPECT_FALSE(source.isPlaying());
    source.playAt(audio::now() - 0.25);  // as if begun a quarter of a second ago, at twice the speed
    EXPECT_NEAR(source.time(), 0.5, 1e-4);

    source.play();
    source.node().setActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, AnEffectSoundsInItsOwnFrameAndFreesItsChannel) {
    const auto effect = audio::readWav(files::resourceFolder() / "sounds/metronome.wav").stereo;
    const int frames = framesIn(AudioClip::effect("metronome")->length()) + 2;
    // A moment whose sample has been mixed, as every earlier one has on this device, starts at once from the start.
    for (int i = 0; i < 60; ++i) {
        if (i % 2 == 0) audio::play("metronome");
        if (i % 2 == 1) audio::play("metronome", 1, 1, audio::now() - 0.01);
        runFrames(frames);
    }
    const auto heard = audio::readWav(mix).stereo;
    EXPECT_TRUE(std::equal(effect.begin(), effect.end(), heard.end() - 2 * 735 * frames));

    audio::play("no_such_sound");
    EXPECT_TRUE(logged("no_such_sound"));
}

// A device that comes back in the middle of a frame, from silence or after one that went, finds the sound's time on the
// frame's: in that frame and in the ones after it.
TEST_F(Audio, ADeviceThatComesBackInAFrameKeepsToTheFramesTime) {
    struct ComesBack : Component {
        std::vector<audio::Output> outputs{audio::Output::Silence, audio::Output::Loopback, audio::Output::Loopback};
        std::vector<double> behind;  // seconds by which the sound's time is behind the frame's, in each frame
        void update() override {
            if (frame::count() % 2 == 0 && !outputs.empty()) {
                audio::open(outputs.back());
                outputs.pop_back();
            }
            behind.push_back(frame::moment() - audio::now());
        }
    };
    auto& comesBack = root().addChild("ComesBack").add<ComesBack>();
    runFrames(8);
    EXPECT_TRUE(comesBack.outputs.empty());
    EXPECT_EQ(comesBack.behind, std::vector<double>(8, 0.0));
}

// Minimised, the game is away: no frames are owed, and none are owed for that time once it is back.
TEST(Background, HoldsTheClockWithOrWithoutADevice) {
    for (const auto output : {audio::Output::Loopback, audio::Output::Silence}) {
        audio::open(output);
        for (int look = 0; look < 10; ++look) audio::clock();
        const double before = audio::clock();
        audio::setSuspended(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(audio::framesDue(), 0);
        EXPECT_EQ(audio::clock(), before);
        audio::setSuspended(false);
        EXPECT_LT(audio::clock() - before, 0.05);
        audio::close();
    }
}

// The device mixes 23 ms at a time; the game looks every 5 ms.
struct ClockRig {
    void pass(double seconds, bool deviceRuns = true) {
        for (const double end = wall + seconds; wall < end; wall += 0.005) {
            if (deviceRuns) played += 0.005;
            const double before = clock.time();
            const double step = clock.advance(wall, mixed(), before + 1) - before;
            ASSERT_GE(step, 0);
            largestStep = std::max(largestStep, step);
        }
    }
    double mixed() const { return std::floor(played / 0.023) * 0.023; }

    audio::DeviceClock clock{0, 0.023};
    double wall = 100;
    double played = 0;
    double largestStep = 0;
};

TEST(DeviceClock, IsSmoothAndFollowsTheDeviceThroughStallsAndUnderruns) {
    ClockRig rig;
    rig.pass(10);
    EXPECT_LT(rig.largestStep, 0.006);
    EXPECT_NEAR(rig.clock.time(), rig.mixed(), 0.03);

    rig.pass(0.2, false);  // an underrun
    rig.wall += 0.3;       // a stall
    rig.played += 0.3;
    rig.pass(0.01);
    EXPECT_NEAR(rig.clock.time(), rig.mixed(), 0.03);
}

TEST(DeviceClock, ForgivesALongStallAndOutlivesItsDevice) {
    ClockRig rig;
    rig.pass(1);
    rig.wall += 60;
    rig.played += 60;
    rig.pass(1);
    EXPECT_NEAR(rig.clock.time(), 3, 0.06);
    EXPECT_NEAR(rig.clock.fromDevice(rig.mixed()), rig.clock.time(), 0.03);

    rig.pass(5.5, false);
    EXPECT_NEAR(rig.clock.time(), 8, 0.1);

    rig.played = 0;  // a device that starts again, counting from nothing
    rig.largestStep = 0;
    rig.pass(2);
    EXPECT_NEAR(rig.clock.time(), 10, 0.1);
    EXPECT_LT(rig.largestStep, 0.006);
}

TEST(DeviceClock, KeepsToRealTimeWhenTheDeviceRaces) {
    ClockRig rig;
    for (int look = 0; look < 100; ++look) {
        rig.played += 30;
        rig.pass(0.099);
    }
    EXPECT_NEAR(rig.clock.time(), 10, 1.2);
}

// A device as a sound server drives it: its count moves an update ahead of what it plays, each step a little early or
// late, at a rate 100 ppm off real time, and it falls silent for 0.2 s at `underruns`. The game looks twice a refresh
// and stalls for 0.3 s at `stalls`.
struct SimulatedDevice {
    struct Reading {
        double wall, clock;
        double heard;  // where the clock puts what the device is playing
    };

    SimulatedDevice(int updateSamples, std::vector<double> stallsAt, std::vector<double> underrunsAt)
        : update(updateSamples / 44100.0), stalls(std::move(stallsAt)), underruns(std::move(underrunsAt)) {}

    double played(double wall) const {
        double silent = 0;
        for (const double underrun : underruns) silent += std::clamp(wall - underrun, 0.0, 0.2);
        return RATE * (wall - silent);
    }

    double mixed(double wall) {
        while (played(wall) >= (steps + 1) * update + late(random)) ++steps;
        return (steps + 1) * update;
    }

    void run(double seconds) {
        std::uniform_real_distribution<double> looks(0, 0.002);
        for (double refresh = 0; refresh < seconds; refresh += 1.0 / 60) {
            if (std::ranges::any_of(stalls, [&](double at) { return refresh >= at && refresh < at + 0.3; })) continue;
            for (const double wall : {refresh + looks(random), refresh + 0.004 + looks(random)}) {
                const double before = clock.time();
                readings.push_back({wall, clock.advance(wall, mixed(wall), before + 1), 0});
                readings.back().heard = clock.fromDevice(played(wall));
                ASSERT_GE(readings.back().clock, before);
            }
        }
    }

    // Of every steady stretch, from a second after a disturbance to the next: the clock less a straight line fitted to
    // real time, and the clock less where the device's sound is.
    std::pair<std::vector<double>, std::vector<double>> wanderAndLag() const {
        std::vector<double> disturbances = stalls;
        disturbances.insert(disturbances.end(), underruns.begin(), underruns.end());
        disturbances.push_back(0);
        std::vector<double> wander, lag;
        std::vector<std::pair<double, double>> stretch;
        const auto close = [&] {
            if (stretch.size() < 10) return stretch.clear();
            const Line line = Line::fit(stretch);
            for (const auto& [wall, time] : stretch) wander.push_back(time - line(wall));
            stretch.clear();
        };
        for (const Reading& reading : readings) {
            const bool settled = std::ranges::none_of(
                disturbances, [&](double at) { return reading.wall >= at && reading.wall < at + 1.5; });
            if (!settled) {
                close();
                continue;
            }
            stretch.emplace_back(reading.wall, reading.clock);
            lag.push_back(reading.clock - reading.heard);
        }
        close();
        return {wander, lag};
    }

    static constexpr double RATE = 1.0001;
    double update;
    std::vector<double> stalls, underruns;
    std::mt19937 random{7};
    std::uniform_real_distribution<double> late{-0.002, 0.002};
    audio::DeviceClock clock{0, update};
    std::vector<Reading> readings;
    long steps = 0;
};

// Through ten minutes the clock runs straight, and the music played by the device keeps to it.
TEST(DeviceClock, RunsAsAStraightLineThroughTheStepsOfTheDevice) {
    for (const int update : {1024, 256}) {
        SimulatedDevice device(update, {61, 242.5, 400}, {130, 333.3, 500});
        device.run(600);
        const auto [wander, lag] = device.wanderAndLag();
        const Spread wanders(wander), lags(lag);
        EXPECT_LE(wanders.p95 - wanders.p5, 0.001) << update;
        EXPECT_LE(std::abs(lags.worst - lags.median), 0.001) << update;
        std::printf("%d updates: wander %.2f..%.2f ms, lag %.2f ms, worst %.2f\n", update, wanders.p5 * 1e3,
                    wanders.p95 * 1e3, lags.median * 1e3, lags.worst * 1e3);
    }
}

// A sound server whose stream grows 3 ms shallower during play and deeper again: what it plays moves at a steady rate,
// its count runs ahead of that by the stream's depth, an update at a time and each step a little early or late, and it
// reports that depth with a little noise. The game looks twice a refresh, runs the frames that the clock has come to,
// and starts a sound every quarter of a second, which is heard when what the device plays reaches the sample that the
// sound was cued on.
struct ShiftingDepth {
    struct Sound {
        double time;               // game seconds
        double held;               // the delay held when it started
        double heardAt, judgedAt;  // real seconds: when it was heard, and when the clock came to its time
        bool onItsSample;          // cued ahead of the count, so that it begins on its sample
    };

    ShiftingDepth(int updateSamples, double changeSeconds) : update(updateSamples / 44100.0), change(changeSeconds) {
        state.output = audio::Output::Device;
        state.lead = update + 1.0 / frame::RATE + 0.005;
        state.ahead = state.lead;
        state.clock = audio::DeviceClock(0, update);
    }

    // 18 ms, falling to 15 from `SHALLOWER` and rising again from `DEEPER`, each over `change` seconds.
    double depth(double wall) const {
        const auto along = [&](double from) {
            return change > 0 ? std::clamp((wall - from) / change, 0.0, 1.0) : wall >= from ? 1.0 : 0.0;
        };
        return 0.018 - 0.003 * (along(SHALLOWER) - along(DEEPER));
    }
    double played(double wall) const { return RATE * wall; }
    double mixed(double wall) {
        while (played(wall) + depth(wall) >= (steps + 1) * update + late(random)) ++steps;
        return steps * update;
    }

    void run(double seconds) {
        std::uniform_real_distribution<double> looks(0, 0.002), noise(-0.00025, 0.00025);
        std::vector<std::pair<double, double>> clock;  // game seconds at real seconds
        for (double refresh = 0; refresh < seconds; refresh += 1.0 / 60) {
            for (const double wall : {refresh + looks(random), refresh + 0.004 + looks(random)}) {
                const double count = mixed(wall);
                const double time = audio::follow(state, wall, {count, count - played(wall) + noise(random)}, update);
                clock.emplace_back(time, wall);
                while (state.now() < time) {
                    ++state.stepped;
                    if (state.stepped % 15 != 0 || !state.heardIsHeld) continue;
                    const double startsAt = state.toDevice(state.now(), count);
                    sounds.push_back({state.now(), *state.heard, startsAt / RATE, 0, startsAt > count});
                }
            }
        }
        for (Sound& sound : sounds) {
            const auto after = std::ranges::lower_bound(clock, std::pair(sound.time, 0.0));
            ASSERT_TRUE(after != clock.begin() && after != clock.end());
            const auto& [time0, wall0] = *std::prev(after);
            const auto& [time1, wall1] = *after;
            sound.judgedAt = wall0 + (wall1 - wall0) * (sound.time - time0) / (time1 - time0);
        }
    }

    static constexpr double RATE = 1.0001;
    static constexpr double SHALLOWER = 40, DEEPER = 80;  // real seconds
    double update, change;
    audio::Mixer state;
    std::mt19937 random{11};
    std::uniform_real_distribution<double> late{-0.002, 0.002};
    long steps = 0;
    std::vector<Sound> sounds;
};

// Whether the stream's depth changes at once or over seconds, every sound is heard within a millisecond of its time
// and the delay held, and that delay does not move with the depth: it moves by half a millisecond at a time at most,
// far less than a player feels, and only while a new device settles.
TEST(HeardDelay, HoldsWhileTheStreamsDepthChanges) {
    for (const int update : {256, 1024}) {
        for (const double change : {0.0, 0.5, 5.0}) {
            ShiftingDepth device(update, change);
            device.run(120);
            const auto& sounds = device.sounds;
            ASSERT_GT(sounds.size(), 400u);
            double worst = 0, largestStep = 0;
            std::vector<double> heldThroughTheChange;
            for (std::size_t i = 0; i < sounds.size(); ++i) {
                EXPECT_TRUE(sounds[i].onItsSample) << update << " " << change << " at " << sounds[i].time;
                worst = std::max(worst, std::abs(sounds[i].heardAt - sounds[i].judgedAt - sounds[i].held));
                if (i > 0) largestStep = std::max(largestStep, std::abs(sounds[i].held - sounds[i - 1].held));
                if (sounds[i].judgedAt > ShiftingDepth::SHALLOWER - 5) heldThroughTheChange.push_back(sounds[i].held);
            }
            const auto [least, most] = std::ranges::minmax(heldThroughTheChange);
            EXPECT_LE(worst, 0.001) << update << " " << change;
            EXPECT_LE(largestStep, 0.0005) << update << " " << change;
            EXPECT_LE(most - least, 0.0002) << update << " " << change;
            std::printf("%d updates, depth changed over %.1f s: heard %.2f ms off at worst; held %.2f..%.2f ms\n",
                        update, change, worst * 1e3, least * 1e3, most * 1e3);
        }
    }
}

}  // namespace
