/*
 * Builds a song of short sine bursts, installs it with its beat file, and finds the bursts again
 * in a recording. Beat file and audio both turn seconds into frames through samplesIn, so a beat
 * and its click share the same frame. The finders read the left channel of interleaved stereo.
 */
#include "support/click_track.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/wav.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "support/driven_game.h"

namespace {

constexpr double clickSeconds = 0.02;
constexpr float clickLevel = 0.8f;
constexpr int heardLevel = 6000;  // of 32768; above the encoder's pre-echo

// Counts stereo frames, so an index into interleaved samples is twice this.
int samplesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * audio::SAMPLE_RATE));
}

}  // namespace

ClickTrack ClickTrack::steady(double gap, int count, double first) {
    // The end leaves one gap and a second after the last beat: steady(0.5, 60) has beats from 1 to
    // 30.5 and a length of 32.
    ClickTrack track{.beats = {}, .length = first + gap * count + 1};
    for (int i = 0; i < count; ++i) track.beats.push_back(first + gap * i);
    return track;
}

std::string ClickTrack::beatFile() const {
    nlohmann::json file{{"sampleRate", audio::SAMPLE_RATE}, {"events", nlohmann::json::array()}};
    for (const double beat : beats) file["events"].push_back(samplesIn(beat));
    return encoding::toBase64(file.dump());
}

std::string ClickTrack::mp3(const std::vector<std::string>& options) const {
    std::vector<float> stereo(2 * samplesIn(length));
    for (const double beat : beats) {
        for (int i = 0; i < samplesIn(clickSeconds); ++i) {
            const double phase = 2 * std::numbers::pi * toneHz * i / audio::SAMPLE_RATE;
            const int at = 2 * (samplesIn(beat) + i);
            // The length has to hold the whole of the last click, or at() throws.
            stereo.at(at) = stereo.at(at + 1) = clickLevel * static_cast<float>(std::sin(phase));
        }
    }
    const TempFolder folder;
    audio::WavWriter(folder / "clicks.wav", audio::SAMPLE_RATE).write(stereo);

    std::vector<std::string> command{"lame", "--quiet", "-f", folder / "clicks.wav", folder / "clicks.mp3"};
    // The options go straight after the program's name, ahead of the two file names.
    command.insert(command.begin() + 1, options.begin(), options.end());
    if (Process(command).finish() != 0) throw std::runtime_error("lame failed");
    return files::read(folder / "clicks.mp3").value();
}

void installClickSong(DrivenGame& game, const ClickTrack& track, int lapLimit) {
    const nlohmann::json song{{"sId", "clicks"}, {"title", "Clicks"}, {"fAudio", "clicks"}, {"lyric", lapLimit}};
    // This comes before the files are written, and it throws if the game is running.
    game.setPref("raw_data_cloud_song_v3", R"({"result": {"songs": [)" + song.dump() + "]}}");
    game.setPref("sound", 0);
    files::write(game.dataFolder() / "Musics/clicks.mp3", track.mp3());
    files::write(game.dataFolder() / "TrackData/clicks.bytes", track.beatFile());
}

std::vector<double> clickTimes(const std::filesystem::path& wav) {
    const audio::Wav sound = audio::readWav(wav);
    std::vector<double> times;
    // A start at -1 lets a click at time 0 count.
    double lastHeard = -1;
    for (std::size_t i = 0; i < sound.stereo.size(); i += 2) {
        if (std::abs(sound.stereo[i]) < heardLevel) continue;
        const double time = static_cast<double>(i / 2) / sound.sampleRate;
        // A sine keeps dipping below the level within a click, so a new click needs more than 20
        // ms since the last loud frame. Clicks with less quiet between them count as one.
        if (time - lastHeard > clickSeconds) times.push_back(time);
        lastHeard = time;
    }
    return times;
}

double offsetFromNearest(const std::vector<double>& clicks, double time) {
    // The sign is kept: for clicks at 1 and 1.5, a time of 1.4 gives -0.1, which is early.
    double nearest = std::numeric_limits<double>::infinity();
    for (const double click : clicks) {
        if (std::abs(time - click) < std::abs(nearest)) nearest = time - click;
    }
    return nearest;
}

double clickPitch(const std::filesystem::path& wav, double time) {
    const audio::Wav sound = audio::readWav(wav);
    std::vector<int> rises;
    // The first millisecond and the second half are left out, which keeps the edges of the click
    // from counting.
    for (int i = samplesIn(time + 0.001); i < samplesIn(time + clickSeconds / 2); ++i) {
        if (sound.stereo.at(2 * i) < 0 && sound.stereo.at(2 * i + 2) >= 0) rises.push_back(i);
    }
    if (rises.size() < 2) return 0;
    // Whole periods over the frames they span: rises at 100, 124 and 148 at 48000 frames a second
    // give 2 * 48000 / 48 = 2000.
    return static_cast<double>(rises.size() - 1) * sound.sampleRate / (rises.back() - rises.front());
}
