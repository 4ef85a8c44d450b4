// A clip's sound as the device holds it. A decoder thread may fill it; nobody else reads it until it is ready.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace audio {

class Device;

struct Samples {
    enum class Status { Loading, Ready, Failed };

    explicit Samples(std::weak_ptr<Device> holder) : device(std::move(holder)) {}
    ~Samples();

    void append(std::span<const std::int16_t> stereo);
    double seconds() const { return static_cast<double>(frameCount) / sampleRate; }

    std::atomic<Status> status = Status::Loading;
    std::atomic<bool> abandoned = false;
    std::string error;
    bool isMusic = false;  // kept in time to the sample, where an effect just plays from its start
    int sampleRate = 1;
    std::int64_t frameCount = 0;
    std::weak_ptr<Device> device;  // empty in silence
    std::vector<unsigned> buffers;
    std::vector<std::int16_t> kept;  // an effect's own, kept so that it can be cut on a sample; music keeps none
};

}  // namespace audio
