// An OpenAL device, real or loopback: its buffers and the channels that play them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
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
        double silence = 0;              // seconds of it queued before the clip
        std::optional<double> startsAt;  // mixedSeconds() at which the clip is to begin, while it has not
    };

    struct Position {
        double inClip;  // seconds
        double mixed;   // mixedSeconds() at that very moment
    };

    // Empty when there is no such device.
    static std::shared_ptr<Device> open(bool loopback);
    ~Device();

    struct Count {
        double mixed;    // mixedSeconds()
        double latency;  // seconds from the end of what has been mixed to its being heard; 0 if the device can't tell
    };

    // False once the device has gone (its server stopped, its output was taken away): it never comes back.
    bool isConnected() const;
    double mixedSeconds() const;
    Count count() const;           // both at once
    double updateSeconds() const;  // how much it mixes at a time
    void setPaused(bool paused);
    void mix(std::span<float> stereo);  // loopback only

    // These two may be called from any thread.
    unsigned upload(std::span<const std::int16_t> stereo, int sampleRate);
    void discard(std::span<const unsigned> buffers);

    // Null when every channel is busy. The channel is held until it is stopped or let go.
    Channel* play(std::shared_ptr<const Samples> samples, double from, float volume, float pitch);
    // Plays the clip from its start so that its first sample is mixed when mixedSeconds() reads `startsAt`, after as
    // much silence as that takes; at once when that sample has been mixed already.
    Channel* cue(std::shared_ptr<const Samples> samples, double startsAt, float volume, float pitch);
    // Seeks within the silence of every cued channel that has not begun its clip, which is inaudible, so that the clip
    // begins on its sample however the device's updates fell.
    void keepCues();
    void adjust(Channel& channel, float volume, float pitch);
    std::optional<Position> position(const Channel& channel) const;  // nothing once it has played out; < 0 in silence
    void stop(Channel& channel);
    // Lets the channel go, its clip heard up to the sample mixed when mixedSeconds() reads `stopsAt`: what comes after
    // is cut off there, and nothing is heard if that comes before the clip begins. A clip that keeps no samples of its
    // own (music) stops at once.
    void stopAt(Channel& channel, double stopsAt);

    void freeChannels();  // those that have played out
    void freeBuffers();   // a few of those discarded; it has to wait for an upload

private:
    struct Handles;
    explicit Device(std::unique_ptr<Handles> handles);
    Channel* freeChannel(const Samples& samples, std::int64_t offset);
    void start(Channel& channel, std::shared_ptr<const Samples> samples, std::int64_t offset, float volume,
               float pitch);
    void keepCue(Channel& channel);
    unsigned silence(int sampleRate);

    std::unique_ptr<Handles> handles_;
    std::mutex discardedMutex_;
    std::vector<unsigned> discarded_;
    std::array<Channel, 48> channels_;
    std::map<int, unsigned> silences_;  // a buffer of each sample rate, shared by every cued channel
};

}  // namespace audio
