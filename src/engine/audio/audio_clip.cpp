/*
 * Fills Samples from WAV effects at once, and from MP3 data on a thread of its own. The status in
 * Samples links the two sides: the reading code sets it last, and a clip gives out a length or an
 * error only after it has left Loading. Each clip also registers with the mixer and keeps the
 * function that read it, so that followDevice() can read it again when another device is open.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/mp3.h"
#include "engine/io/files.h"
#include "engine/io/log.h"

using audio::Samples;

namespace {

constexpr double SHORTEST_MP3 = 0.2;  // seconds; rubbish can pass for a frame or two

// Turns an exception into a Failed status with its message, so none leaves the decoder's thread or
// effect(). The error is stored before the status, as AudioClip::error() reads it once the status
// is no longer Loading.
void fill(Samples& samples, const std::function<void(Samples&)>& read) {
    try {
        read(samples);
        samples.status = Samples::Status::Ready;
    } catch (const std::exception& failure) {
        samples.error = failure.what();
        samples.status = Samples::Status::Failed;
    }
}

std::string readMp3File(const std::filesystem::path& file) {
    if (std::filesystem::file_size(file) > AudioClip::LARGEST_FILE) throw std::runtime_error("it is too large");
    auto bytes = files::read(file);
    if (!bytes) throw std::runtime_error("it can't be read");
    return std::move(*bytes);
}

// A second at a time, so that no upload holds the device's lock long enough for a frame to notice.
void decodeMp3(Samples& samples, std::string_view mp3, const AudioClip::OnDecoded& onDecoded) {
    audio::Mp3Reader reader(mp3);
    samples.isMusic = true;
    samples.sampleRate = reader.sampleRate();
    // Two values a frame, left and right: at 44100 Hz this holds 88200 values, one second.
    std::vector<std::int16_t> second(2 * reader.sampleRate());
    for (auto stereo = reader.read(second); !stereo.empty(); stereo = reader.read(second)) {
        samples.append(stereo);
        // Checked after each second decoded, so dropping a clip ends its work within about a
        // second of sound rather than at the end of the song.
        if (samples.abandoned) throw std::runtime_error("it was given up");
        if (samples.seconds() > AudioClip::LONGEST_SECONDS) throw std::runtime_error("it is too long");
    }
    if (samples.seconds() < SHORTEST_MP3) throw std::runtime_error("it holds no sound");
    if (onDecoded) onDecoded(mp3, static_cast<float>(samples.seconds()));
}

std::shared_ptr<Samples> fillInBackground(std::function<void(Samples&)> read) {
    audio::isDecoding();  // forgets the decoders that have finished
    const auto samples = std::make_shared<Samples>(audio::mixer().device);
    auto work = [held = samples, read = std::move(read)]() mutable {
        // The future keeps this function, but need not keep what it holds.
        fill(*std::exchange(held, nullptr), std::exchange(read, nullptr));
    };
    // The future has to be kept: the destructor of one from std::async waits for its thread, so
    // letting it go here would decode the whole file before returning.
    audio::mixer().decoders.push_back({samples, std::async(std::launch::async, std::move(work))});
    return samples;
}

void readWavEffect(Samples& samples, std::string_view name) {
    const audio::Wav wav = audio::readWav(files::resourceFolder() / "sounds" / (std::string(name) + ".wav"));
    samples.sampleRate = wav.sampleRate;
    samples.append(wav.stereo);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::effect(std::string_view name) {
    auto& effects = audio::mixer().effects;
    // A sound that failed to read is kept here too, so it is logged once and not looked for at
    // every play.
    if (const auto known = effects.find(name); known != effects.end()) return known->second;

    const auto samples = std::make_shared<Samples>(audio::mixer().device);
    const auto read = [name = std::string(name)](Samples& target) { readWavEffect(target, name); };
    fill(*samples, read);
    if (!samples->error.empty()) Log::error("The sound \"{}\" can't be read: {}", name, samples->error);
    return effects.emplace(name, std::make_shared<AudioClip>(samples, read)).first->second;
}

// What is done once a file has decoded is done once: a clip read again for another device only decodes.
std::shared_ptr<AudioClip> AudioClip::decodeFile(std::filesystem::path file, OnDecoded onDecoded) {
    auto samples = fillInBackground(
        [file, onDecoded = std::move(onDecoded)](Samples& target) { decodeMp3(target, readMp3File(file), onDecoded); });
    return std::make_shared<AudioClip>(
        std::move(samples), [file = std::move(file)](Samples& target) { decodeMp3(target, readMp3File(file), {}); });
}

std::shared_ptr<AudioClip> AudioClip::decodeBytes(std::string mp3, OnDecoded onDecoded) {
    // Shared by the first decoding and the function kept for later devices, so the MP3 data stays
    // in memory as long as the clip does.
    const auto bytes = std::make_shared<const std::string>(std::move(mp3));
    auto samples = fillInBackground(
        [bytes, onDecoded = std::move(onDecoded)](Samples& target) { decodeMp3(target, *bytes, onDecoded); });
    return std::make_shared<AudioClip>(std::move(samples), [bytes](Samples& target) { decodeMp3(target, *bytes, {}); });
}

AudioClip::AudioClip(std::shared_ptr<Samples> samples, std::function<void(Samples&)> read)
    : samples_(std::move(samples)), read_(std::move(read)) {
    // The mixer holds a bare pointer, which the destructor takes out again; a clip must therefore
    // not be copied.
    audio::mixer().clips.push_back(this);
}

AudioClip::~AudioClip() {
    samples_->abandoned = true;
    if (remade_) remade_->abandoned = true;
    std::erase(audio::mixer().clips, this);
}

void AudioClip::followDevice() {
    const auto& device = audio::mixer().device;
    if (remade_) {
        // The device changed again during the reading, so the result would be of no use. The next
        // call can start over, as triedFor_ still names the earlier device.
        if (remade_->device.lock() != device) {
            remade_->abandoned = true;
            remade_.reset();
        } else if (remade_->status != Samples::Status::Loading) {
            // If the new reading failed, the old samples stay: the clip remains ready and keeps
            // its length, though it can't sound on this device.
            if (remade_->status == Samples::Status::Ready) samples_ = std::move(remade_);
            remade_.reset();
        }
        return;
    }
    // Only a ready clip with a way to be read again goes on, and only if its samples belong to
    // another device than the open one.
    if (!read_ || !device || !isReady() || samples_->device.lock() == device || triedFor_.lock() == device) return;
    triedFor_ = device;  // once: a file that has gone since is not read at every frame
    remade_ = fillInBackground(read_);
}

Routine AudioClip::untilDecoded() const {
    // The wait comes before the test, so even a clip that is already decoded takes one frame.
    do {
        co_await nextFrame();
    } while (isLoading());
}

bool AudioClip::isLoading() const {
    return samples_->status == Samples::Status::Loading;
}

bool AudioClip::isReady() const {
    return samples_->status == Samples::Status::Ready;
}

std::string AudioClip::error() const {
    return isLoading() ? std::string() : samples_->error;
}

float AudioClip::length() const {
    return isReady() ? static_cast<float>(samples_->seconds()) : 0;
}
