// Reads MP3 files: their tags, and their sound as gapless 16-bit stereo. Usable on any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct mpg123_handle_struct;

namespace audio {

class Mp3Reader {
public:
    struct Tags {
        std::string title;  // UTF-8; empty when the file names none
        std::string artist;
    };

    // The bytes must outlive the reader. Throws std::runtime_error when they are not MP3 audio.
    explicit Mp3Reader(std::string_view bytes);
    Mp3Reader(const Mp3Reader&) = delete;
    Mp3Reader& operator=(const Mp3Reader&) = delete;

    int sampleRate() const { return sampleRate_; }
    Tags tags();

    // Fills `stereo` with the next interleaved samples and returns the filled part, which is empty at the end.
    std::span<std::int16_t> read(std::span<std::int16_t> stereo);

private:
    struct Input {
        std::string_view bytes;
        std::size_t position = 0;
    };

    Input input_;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
    int sampleRate_ = 0;
    bool ended_ = false;
};

}  // namespace audio
