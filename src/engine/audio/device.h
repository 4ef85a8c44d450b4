// An OpenAL device, real or loopback: its buffers and the channels that play them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/samples.h"

namespace audio {

class Device {
public:
    struct Channel {
        unsigned source = 0;
        std::shared_ptr<const Samples> samples;  // empty while the channel is free
        bool held = false;                       // otherwise it is free as soon as it has played out
        float volume = 1;
        float pitch = 1;
    };

    struct Position {
        double inClip;  // seconds
        double mixed;   // mixedSeconds() at that very moment
    };

    // Empty when there is no such device.
    static std::shared_ptr<Device> open(bool loopback);
    ~Device();

    double mixedSeconds() const;
    double latency() const;
    void setPaused(bool paused);
    void mix(std::span<float> stereo);  // loopback only

    // These two may be called from any thread.
    unsigned upload(std::span<const std::int16_t> stereo, int sampleRate);
    void discard(std::span<const unsigned> buffers);

    // Null when every channel is busy. The channel is held until it is stopped or let go.
    Channel* play(std::shared_ptr<const Samples> samples, double from, float volume, float pitch);
    void adjust(Channel& channel, float volume, float pitch);
    std::optional<Position> position(const Channel& channel) const;  // nothing once it has played out
    void stop(Channel& channel);

    void freeChannels();  // those that have played out
    void freeBuffers();   // a few of those discarded; it has to wait for an upload

private:
    struct Handles;
    explicit Device(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
    std::mutex discardedMutex_;
    std::vector<unsigned> discarded_;
    std::array<Channel, 48> channels_;
};

}  // namespace audio
