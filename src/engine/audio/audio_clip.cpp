#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/audio/mp3.h"
#include "engine/io/files.h"
#include "engine/io/log.h"

using audio::Samples;

namespace {

void fill(Samples& samples, const auto& read) {
    try {
        read();
        if (samples.frameCount == 0) throw std::runtime_error("it holds no sound");
        samples.status = Samples::Status::Ready;
    } catch (const std::exception& failure) {
        samples.error = failure.what();
        samples.status = Samples::Status::Failed;
    }
}

// A second at a time, so that no upload holds the device's lock long enough for a frame to notice.
void decodeMp3(Samples& samples, const std::filesystem::path& file) {
    audio::Mp3Reader reader(file);
    samples.isMusic = true;
    samples.sampleRate = reader.sampleRate();
    std::vector<std::int16_t> second(2 * reader.sampleRate());
    for (auto stereo = reader.read(second); !stereo.empty(); stereo = reader.read(second)) {
        samples.append(stereo);
        if (samples.abandoned) throw std::runtime_error("it was given up");
        if (samples.seconds() > audio::Mp3Reader::longestSeconds) throw std::runtime_error("it is too long");
    }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::effect(std::string_view name) {
    auto& effects = audio::mixer().effects;
    if (const auto known = effects.find(name); known != effects.end()) return known->second;

    const auto samples = std::make_shared<Samples>(audio::mixer().device);
    fill(*samples, [&] {
        const audio::Wav wav = audio::readWav(files::resourceFolder() / "sounds" / (std::string(name) + ".wav"));
        samples->sampleRate = wav.sampleRate;
        samples->append(wav.stereo);
    });
    if (!samples->error.empty()) logging::error("The sound \"{}\" can't be read: {}", name, samples->error);
    return effects.emplace(name, std::make_shared<AudioClip>(samples)).first->second;
}

std::shared_ptr<AudioClip> AudioClip::decode(const std::filesystem::path& file) {
    audio::isDecoding();  // forgets the decoders that have finished
    const auto samples = std::make_shared<Samples>(audio::mixer().device);
    auto work = std::async(std::launch::async, [held = samples, file]() mutable {
        const auto target = std::move(held);
        fill(*target, [&] { decodeMp3(*target, file); });
    });
    audio::mixer().decoders.push_back({samples, std::move(work)});
    return std::make_shared<AudioClip>(samples);
}

AudioClip::AudioClip(std::shared_ptr<Samples> samples) : samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
    samples_->abandoned = true;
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
