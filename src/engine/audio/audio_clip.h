// A sound in memory: a short effect, or a piece of music.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace audio {
struct Samples;
}

class AudioClip {
public:
    // The resource "sounds/<name>.wav", read once and kept. A missing one is logged and plays as nothing.
    static std::shared_ptr<AudioClip> effect(std::string_view name);

    // Starts decoding an MP3 file in the background. Dropping the clip gives the work up.
    static std::shared_ptr<AudioClip> decode(const std::filesystem::path& file);

    explicit AudioClip(std::shared_ptr<audio::Samples> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    bool isLoading() const;
    bool isReady() const;
    std::string error() const;  // why it is neither loading nor ready
    float length() const;       // seconds; 0 unless ready

    std::shared_ptr<const audio::Samples> samples() const { return samples_; }

private:
    std::shared_ptr<audio::Samples> samples_;
};
