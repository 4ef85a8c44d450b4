// A sound in memory: a short effect, or a piece of music.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace audio {
class Device;
struct Samples;
}  // namespace audio

class AudioClip {
public:
    // Limits on an MP3 file: decoded sound takes 10 MB a minute.
    static constexpr int LONGEST_SECONDS = 20 * 60;
    static constexpr std::size_t LARGEST_FILE = 80 << 20;

    // More work for the decoder's thread, once the whole file has proved good. Throwing fails the clip.
    using OnDecoded = std::function<void(std::string_view mp3, float seconds)>;

    // The resource "sounds/<name>.wav", read once and kept. A missing one is logged and plays as nothing.
    static std::shared_ptr<AudioClip> effect(std::string_view name);

    // Starts decoding an MP3 file in the background. Dropping the clip gives the work up.
    static std::shared_ptr<AudioClip> decodeFile(std::filesystem::path file, OnDecoded onDecoded = {});
    static std::shared_ptr<AudioClip> decodeBytes(std::string mp3, OnDecoded onDecoded = {});

    // `read` fills a clip's samples again, for another device.
    explicit AudioClip(std::shared_ptr<audio::Samples> samples, std::function<void(audio::Samples&)> read = {});
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // Always lets a frame pass, so that a quick decoder and a slow one replay alike under the driver.
    Routine untilDecoded() const;

    bool isLoading() const;
    bool isReady() const;
    std::string error() const;  // why it is neither loading nor ready
    float length() const;       // seconds; 0 unless ready

    std::shared_ptr<const audio::Samples> samples() const { return samples_; }

    // Once a new device has opened, a clip that is ready is read again for it in the background, and sounds on it
    // once that is done; until then it keeps its length and plays as nothing.
    void followDevice();

private:
    std::shared_ptr<audio::Samples> samples_;
    std::function<void(audio::Samples&)> read_;
    std::shared_ptr<audio::Samples> remade_;  // for the open device, while it is being read
    std::weak_ptr<audio::Device> triedFor_;   // the device that it was last read again for
};
