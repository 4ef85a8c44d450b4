/*
 * Runs a PulseAudio server with a null sink, records what the sink plays and turns positions in
 * the recording into wall time. The server and its tools get the same environment, which points
 * them to one folder and address, apart from any sound server of the user. A recording has a
 * thread that appends samples and notes when blocks arrive, under the mutex that the methods
 * reading them take as well. Spread and Line sum up measurements.
 */
#include "support/sound_server.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

SoundServer::SoundServer(bool started) {
    if (started) start();
}

SoundServer::~SoundServer() {
    if (!server_) return;
    server_->signal(SIGTERM);
    server_->finish();
}

void SoundServer::start() {
    server_.emplace(
        std::vector<std::string>{
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
            "--log-level=error", "--load=module-native-protocol-unix socket=" + socket(),
            "--load=module-null-sink sink_name=" + std::string(SINK) + " rate=" + std::to_string(RATE)},
        environment());
    // Sleeps for up to 200 times 25 ms, 5 s in all, on top of the time that each `pactl` takes to
    // fail.
    for (int tries = 0; tries < 200 && !answers(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (!answers()) throw std::runtime_error("PulseAudio did not start");
    // Programs that name no sink then play into this one, where a recording can hear them.
    Process({"pactl", "set-default-sink", SINK}, environment()).finish();
}

void SoundServer::restart() {
    kill();
    start();
}

void SoundServer::kill() {
    if (!server_) return;
    server_->signal(SIGKILL);
    server_->finish();
    server_.reset();
    // A process ended by SIGKILL has no chance to remove its socket file itself.
    std::filesystem::remove(socket());
}

std::string SoundServer::pactl(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"pactl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process program(command, environment());
    std::string printed;
    while (const auto line = program.readLine()) printed += *line + "\n";
    program.finish();
    return printed;
}

std::vector<std::string> SoundServer::environment() const {
    return {"XDG_RUNTIME_DIR=" + folder_.path().string(), "PULSE_RUNTIME_PATH=" + folder_.path().string(),
            "HOME=" + folder_.path().string(), "PULSE_SERVER=" + address()};
}

bool SoundServer::answers() const {
    return Process({"sh", "-c", "pactl info >/dev/null 2>&1"}, environment()).finish() == 0;
}

MonitorRecording::MonitorRecording(const SoundServer& server, const std::string& sink)
    : parec_({"parec", "-d", sink + ".monitor", "--raw", "--format=s16le",
              "--rate=" + std::to_string(SoundServer::RATE), "--channels=2", "--latency-msec=2"},
             server.environment()),
      reader_([this] { read(); }) {}

void MonitorRecording::stop() {
    // The signal ends parec's output, which ends the loop of the reader; joining first would wait
    // for a recording that goes on. A second call does nothing.
    parec_.signal(SIGTERM);
    if (reader_.joinable()) reader_.join();
    parec_.finish();
}

std::vector<double> MonitorRecording::onsets(double quietBefore, int level) const {
    std::vector<double> found;
    const std::lock_guard lock(mutex_);
    // Lies a second before the recording, so that sound in its very first frame is an onset for
    // any `quietBefore` below 1.
    double lastHeard = -1;
    for (std::size_t i = 0; i + 1 < stereo_.size(); i += 2) {
        // Looks at the left channel only. With a `quietBefore` of 0.1, loud samples at 1.000,
        // 1.002 and 1.500 s give onsets at 1.000 and 1.500, since each loud sample restarts the
        // quiet.
        if (std::abs(stereo_[i]) < level) continue;
        const double time = static_cast<double>(i / 2) / SoundServer::RATE;
        if (time - lastHeard > quietBefore) found.push_back(time);
        lastHeard = time;
    }
    return found;
}

// The sink plays at its own rate, which may be 100 ppm or more off the nominal one: each end of the recording gives the
// earliest start that its reads allow, and the rate is the one that joins the two. A sink hands its monitor each block
// as it takes it, up to a block before it plays it: only the first frame of a block is sure to have been played when
// the block arrives. Reads that come together are one block.
double MonitorRecording::wallOf(double seconds) const {
    const std::lock_guard lock(mutex_);
    if (arrivals_.empty()) return seconds;
    // Each arrival less the playing time of the frames before it suggests a start, and delays only
    // make it later, so the least is the closest. At a rate of 1000, frame 500 arriving at 10.52
    // gives 10.02 and frame 1000 at 11.01 gives 10.01, which wins.
    const auto earliestStart = [&](std::size_t from, std::size_t to, double rate) {
        double start = std::numeric_limits<double>::infinity();
        for (std::size_t i = from; i < to; ++i) {
            start = std::min(start, arrivals_[i].first - static_cast<double>(arrivals_[i].second) / rate);
        }
        return start;
    };
    const std::size_t fifth = arrivals_.size() / 5;
    double rate = SoundServer::RATE;
    // With fewer than five arrivals `fifth` is 0, and the nominal rate stands.
    if (fifth > 0 && arrivals_.back().second > arrivals_[fifth].second) {
        // If the start comes out 0.01 s later over 100 s of frames, a supposed rate of 48000
        // becomes 47995.2. The second pass measures both starts again at the corrected rate.
        for (int pass = 0; pass < 2; ++pass) {
            const double first = earliestStart(0, fifth, rate),
                         last = earliestStart(arrivals_.size() - fifth, arrivals_.size(), rate);
            // The middle arrival of each end stands for the place where its start was measured.
            const double firstFrames = static_cast<double>(arrivals_[fifth / 2].second);
            const double lastFrames = static_cast<double>(arrivals_[arrivals_.size() - fifth / 2 - 1].second);
            // A start that comes out later at the end means that the frames came slower than the rate supposed.
            rate *= 1 - (last - first) / ((lastFrames - firstFrames) / rate);
        }
    }
    // `seconds` counts frames at the nominal rate, as onsets does, so it is turned back into
    // frames before being divided by the measured rate.
    return earliestStart(0, arrivals_.size(), rate) + seconds * SoundServer::RATE / rate;
}

std::size_t MonitorRecording::frames() const {
    const std::lock_guard lock(mutex_);
    return stereo_.size() / 2;
}

std::vector<float> MonitorRecording::left(std::size_t from, std::size_t count) const {
    const std::lock_guard lock(mutex_);
    std::vector<float> samples;
    // Gives fewer samples than asked for, or none, where the recording ends first.
    for (std::size_t i = from; i < from + count && 2 * i < stereo_.size(); ++i)
        samples.push_back(stereo_[2 * i] / 32768.0f);
    return samples;
}

void MonitorRecording::read() {
    std::array<char, 4096> chunk;
    std::vector<char> bytes;
    while (const std::size_t count = parec_.read(chunk)) {
        // Taken before the lock, so that waiting for it does not make the block seem late.
        const double wall = monotonicSeconds();
        // Keeps all bytes since the start, as a read may end inside a sample: 5 bytes give two
        // samples, and the third follows once its other byte is there.
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
        const std::lock_guard lock(mutex_);
        const std::size_t whole = bytes.size() / 2;
        const std::size_t before = stereo_.size();
        // The gap is measured from the latest read, not from the block's first, so a run of close
        // reads stays one block however long it lasts.
        if (arrivals_.empty() || wall - lastRead_ > SAME_BLOCK) arrivals_.emplace_back(wall, before / 2);
        lastRead_ = wall;
        stereo_.resize(whole);
        std::memcpy(stereo_.data() + before, bytes.data() + 2 * before, 2 * (whole - before));
    }
}

// Needs at least one value. Shares pick the nearest rank: of 21 sorted values, 0.95 gives index
// 19. `worst` is the value farthest from the median, not its distance.
Spread::Spread(std::vector<double> values) {
    std::ranges::sort(values);
    const auto at = [&](double share) { return values[std::size_t(share * double(values.size() - 1) + 0.5)]; };
    median = at(0.5);
    p5 = at(0.05);
    p95 = at(0.95);
    worst = std::abs(values.front() - median) > std::abs(values.back() - median) ? values.front() : values.back();
}

// Least squares, giving the height at 0 and then the slope: (0, 1) and (2, 5) give 1 and 2. It
// takes two different x, or the divisor is 0.
Line Line::fit(const std::vector<std::pair<double, double>>& points) {
    double x = 0, y = 0, xx = 0, xy = 0;
    for (const auto& [px, py] : points) {
        x += px;
        y += py;
        xx += px * px;
        xy += px * py;
    }
    const double n = static_cast<double>(points.size());
    const double slope = (n * xy - x * y) / (n * xx - x * x);
    return {(y - slope * x) / n, slope};
}
