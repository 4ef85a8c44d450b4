// WAV files, as interleaved 16-bit stereo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace audio {

struct Wav {
    int sampleRate = 0;
    std::vector<std::int16_t> stereo;
};

// Throws std::runtime_error.
Wav readWav(const std::filesystem::path& file);

// The file is a whole WAV after every write, so it can be read while it grows.
class WavWriter {
public:
    // Throws std::runtime_error.
    WavWriter(const std::filesystem::path& file, int sampleRate);

    void write(std::span<const float> stereo);

private:
    void writeHeader();

    std::ofstream file_;
    std::uint32_t sampleRate_;
    std::uint32_t dataBytes_ = 0;
    std::vector<std::int16_t> block_;
};

}  // namespace audio
