// A PulseAudio server of the test's own with one null sink, and a recording of that sink's monitor stamped on the
// monotonic clock as each block arrived. With figures for what is heard: spreads and straight lines.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/monotonic.h"
#include "support/process.h"
#include "support/temp_folder.h"

// PulseAudio with one null sink and nothing else: its own runtime folder and socket, no system-wide daemon.
class SoundServer {
public:
    static constexpr const char* SINK = "zumbrel_test";
    static constexpr int RATE = 44100;

    // `started` false leaves it to start(): its address is known before it answers.
    explicit SoundServer(bool started = true);
    // By its id: nothing else of the machine's is touched.
    ~SoundServer();

    // Killed, as a desktop's sound server dies, and started again in its place, with its sink.
    void restart();
    // Killed, and gone until start().
    void kill();
    void start();
    // What pactl prints, told this server.
    std::string pactl(const std::vector<std::string>& arguments) const;

    std::vector<std::string> environment() const;
    std::string address() const { return "unix:" + socket(); }

private:
    std::string socket() const { return (folder_ / "native").string(); }
    bool answers() const;

    TempFolder folder_;
    std::optional<Process> server_;
};

// The sink's monitor as it comes, each read stamped with the real time at which it arrived.
class MonitorRecording {
public:
    explicit MonitorRecording(const SoundServer& server, const std::string& sink = SoundServer::SINK);
    ~MonitorRecording() { stop(); }

    void stop();

    /// Seconds into the recording, of the first sample of each sound louder than `level` (of 32768) in the left
    /// channel, after at least `quietBefore` seconds below it.
    std::vector<double> onsets(double quietBefore, int level = 4000) const;

    /// The real time at which a moment of the recording was played: the earliest that every read allows.
    double wallOf(double seconds) const;

    /// Frames recorded so far.
    std::size_t frames() const;
    /// The left channel from frame `from` on, `count` frames at most, at full scale 1.
    std::vector<float> left(std::size_t from, std::size_t count) const;

private:
    void read();

    Process parec_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> stereo_;
    static constexpr double SAME_BLOCK = 0.0005;  // seconds between reads of one block
    // Real seconds at which a block began to arrive, and the frames received before it.
    std::vector<std::pair<double, std::size_t>> arrivals_;
    double lastRead_ = 0;
    std::thread reader_;
};

struct Spread {
    double median, p5, p95, worst;

    explicit Spread(std::vector<double> values);
};

// y = offset + slope x, by least squares.
struct Line {
    double offset, slope;

    static Line fit(const std::vector<std::pair<double, double>>& points);
    double operator()(double x) const { return offset + slope * x; }
};
