/*
 * readWav has SDL load a file and widens mono to stereo, while WavWriter turns float samples into
 * 16-bit ones and appends them. Each write ends by rewriting the header at the front with the new
 * sizes.
 */
#include "engine/audio/wav.h"

#include <SDL2/SDL_audio.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace audio {
namespace {

// Samples and header fields are copied as raw memory, and WAV stores them little-endian.
static_assert(std::endian::native == std::endian::little);

// Written as it lies in memory: every field falls on its natural alignment, so the 44 bytes hold
// no padding.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1;
    std::uint16_t channels = 2;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame = 4;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};

}  // namespace

Wav readWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &size)) throw std::runtime_error(SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (spec.format != AUDIO_S16LSB || spec.channels > 2) throw std::runtime_error("it is not 16-bit mono or stereo");

    // Mono gives 2 copies: outputs 0 and 1 both read input sample 0, outputs 2 and 3 sample 1.
    // Stereo gives 1, a plain copy.
    const std::size_t copies = 2 / spec.channels;
    Wav wav{spec.freq, std::vector<std::int16_t>(size / 2 * copies)};
    for (std::size_t i = 0; i < wav.stereo.size(); ++i) std::memcpy(&wav.stereo[i], bytes + i / copies * 2, 2);
    return wav;
}

WavWriter::WavWriter(const std::filesystem::path& file, int sampleRate)
    : file_(file, std::ios::binary), sampleRate_(sampleRate) {
    if (!file_) throw std::runtime_error("Can't write " + file.string());
    writeHeader();
}

void WavWriter::write(std::span<const float> stereo) {
    block_.resize(stereo.size());
    std::ranges::transform(stereo, block_.begin(), [](float sample) {
        // Full scale, 1.0, becomes 32768, one more than fits, so it is clamped to 32767.
        return static_cast<std::int16_t>(std::lrint(std::clamp(sample * 32768, -32768.0f, 32767.0f)));
    });
    const auto bytes = static_cast<std::uint32_t>(std::span(block_).size_bytes());
    file_.write(reinterpret_cast<const char*>(block_.data()), bytes);
    dataBytes_ += bytes;
    writeHeader();
}

void WavWriter::writeHeader() {
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    const WavHeader header{.riffBytes = dataBytes_ + 36,
                           .sampleRate = sampleRate_,
                           .bytesPerSecond = sampleRate_ * 4,
                           .dataBytes = dataBytes_};
    file_.seekp(0);
    file_.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Back to the end, where the next block belongs.
    file_.seekp(0, std::ios::end);
}

}  // namespace audio
