// Reads MP3 files: their tags, and their sound as gapless 16-bit stereo. Usable on any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace audio {

class Mp3Reader {
public:
    // Decoded sound takes 10 MB a minute.
    static constexpr int longestSeconds = 20 * 60;

    struct Tags {
        std::string title;  // UTF-8; empty when the file names none
        std::string artist;
    };

    // Throws std::runtime_error when the file is missing or is not MP3 audio.
    explicit Mp3Reader(const std::filesystem::path& file);

    int sampleRate() const { return sampleRate_; }
    Tags tags();
    double measureSeconds();  // reads through the whole file

    // Fills `stereo` with the next interleaved samples and returns the filled part, which is empty at the end.
    std::span<std::int16_t> read(std::span<std::int16_t> stereo);

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
    int sampleRate_ = 0;
    bool ended_ = false;
};

}  // namespace audio
