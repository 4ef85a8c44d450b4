#include "engine/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/audio/library_settings.h"

namespace audio {
namespace {

constexpr ALint CUBIC_RESAMPLER = 2;
constexpr std::size_t BUFFERS_FREED_PER_FRAME = 4;  // a whole song at once would cost milliseconds
constexpr double SILENCE_SECONDS = 1;               // of the clip's own time: a lead at the highest pitch

// The limiter looks a millisecond ahead, which would delay a recording. No sound goes through an effect, so no voice
// needs the room for auxiliary sends.
constexpr ALCint LOOPBACK_ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          SAMPLE_RATE,
                                          ALC_HRTF_SOFT,
                                          ALC_FALSE,
                                          ALC_OUTPUT_LIMITER_SOFT,
                                          ALC_FALSE,
                                          ALC_MAX_AUXILIARY_SENDS,
                                          0,
                                          0};
constexpr ALCint DEVICE_ATTRIBUTES[] = {
    ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0};

double querySeconds(ALCdevice* device, ALCenum what) {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device, what, 1, &nanoseconds);
    return static_cast<double>(nanoseconds) / 1e9;
}

bool isPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// The sound libraries print a screenful about each output that they try and don't find.
ALCdevice* openQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    ::close(nowhere);
    ::close(errors);
    return device;
}

// The library's configuration, held in memory and named for the first device unless the player named a file of their
// own. The version of the library on the build machine reads these from its configuration alone, once, when it starts.
// A setting that the player made in one of the library's usual files stays theirs, as the named file would override it.
// - Updates of 5.8 ms at 44.1 kHz, where the library's default is 23: every sound waits for one.
// - A stream that may be moved to another output, and that is moved rather than killed when its output goes away.
struct Setting {
    std::string_view key;
    std::string_view section;
    std::string_view value;
};
constexpr Setting OWN_SETTINGS[] = {{"period_size", "general", "256"}, {"allow-moves", "pulse", "true"}};

std::string ownConfiguration() {
    std::string text;
    for (const Setting& setting : OWN_SETTINGS) {
        if (playerSets(setting.key)) continue;
        text += "[" + std::string(setting.section) + "]\n" + std::string(setting.key) + " = " +
                std::string(setting.value) + "\n";
    }
    return text;
}

class OwnConfiguration {
public:
    OwnConfiguration() {
        if (std::getenv("ALSOFT_CONF")) return;
        const std::string text = ownConfiguration();
        if (text.empty()) return;
        file_ = memfd_create("openal-settings", MFD_CLOEXEC);
        if (file_ < 0 || write(file_, text.data(), text.size()) != std::ssize(text)) return;
        setenv("ALSOFT_CONF", ("/proc/self/fd/" + std::to_string(file_)).c_str(), 1);
    }
    OwnConfiguration(const OwnConfiguration&) = delete;
    OwnConfiguration& operator=(const OwnConfiguration&) = delete;
    ~OwnConfiguration() {
        if (file_ < 0) return;
        unsetenv("ALSOFT_CONF");
        ::close(file_);
    }

private:
    int file_ = -1;
};

}  // namespace

struct Device::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::shared_ptr<Device> Device::open(bool loopback) {
    if (loopback) setenv("ALSOFT_DRIVERS", "null", 1);  // spares the search for a sound server
    auto handles = std::make_unique<Handles>();
    const OwnConfiguration configuration;
    handles->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openQuietly();
    if (!handles->device) return nullptr;
    handles->context = alcCreateContext(handles->device, loopback ? LOOPBACK_ATTRIBUTES : DEVICE_ATTRIBUTES);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::shared_ptr<Device>(new Device(std::move(handles)));
}

Device::Device(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {
    for (Channel& channel : channels_) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, CUBIC_RESAMPLER);
    }
}

Device::~Device() {
    for (Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const auto& [rate, buffer] : silences_) alDeleteBuffers(1, &buffer);
}

bool Device::isConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(handles_->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

double Device::mixedSeconds() const {
    return querySeconds(handles_->device, ALC_DEVICE_CLOCK_SOFT);
}

Device::Count Device::count() const {
    ALCint64SOFT nanoseconds[2] = {};
    alcGetInteger64vSOFT(handles_->device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, nanoseconds);
    return {static_cast<double>(nanoseconds[0]) / 1e9, static_cast<double>(nanoseconds[1]) / 1e9};
}

double Device::updateSeconds() const {
    ALCint refresh = 0;
    alcGetIntegerv(handles_->device, ALC_REFRESH, 1, &refresh);
    return refresh > 0 ? 1.0 / refresh : 0;
}

void Device::setPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device);
}

void Device::mix(std::span<float> stereo) {
    alcRenderSamplesSOFT(handles_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

unsigned Device::upload(std::span<const std::int16_t> stereo, int rate) {
    ALuint buffer = 0;
    if (const std::lock_guard lock(discardedMutex_); !discarded_.empty()) {
        buffer = discarded_.back();
        discarded_.pop_back();
    }
    if (buffer == 0) alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(stereo.size_bytes()), rate);
    return buffer;
}

void Device::discard(std::span<const unsigned> buffers) {
    const std::lock_guard lock(discardedMutex_);
    discarded_.insert(discarded_.end(), buffers.begin(), buffers.end());
}

Device::Channel* Device::play(std::shared_ptr<const Samples> samples, double from, float volume, float pitch) {
    const auto offset = std::llround(from * samples->sampleRate);
    Channel* channel = freeChannel(*samples, offset);
    if (!channel) return nullptr;
    alSourceQueueBuffers(channel->source, static_cast<ALsizei>(samples->buffers.size()), samples->buffers.data());
    start(*channel, std::move(samples), offset, volume, pitch);
    return channel;
}

Device::Channel* Device::cue(std::shared_ptr<const Samples> samples, double startsAt, float volume, float pitch) {
    const int rate = samples->sampleRate;
    const double lead = (startsAt - mixedSeconds()) * pitch;  // of the clip's time
    if (lead * rate < 0.5) return play(std::move(samples), 0, volume, pitch);
    Channel* channel = freeChannel(*samples, 0);
    if (!channel) return nullptr;
    const unsigned silent = silence(rate);
    alSourceQueueBuffers(channel->source, 1, &silent);
    alSourceQueueBuffers(channel->source, static_cast<ALsizei>(samples->buffers.size()), samples->buffers.data());
    channel->silence = SILENCE_SECONDS;
    channel->startsAt = startsAt;
    start(*channel, std::move(samples), std::max<std::int64_t>(0, std::llround((SILENCE_SECONDS - lead) * rate)),
          volume, pitch);
    keepCue(*channel);  // the device may have mixed in between
    return channel;
}

void Device::keepCues() {
    for (Channel& channel : channels_) {
        if (channel.startsAt) keepCue(channel);
    }
}

Device::Channel* Device::freeChannel(const Samples& samples, std::int64_t offset) {
    const auto channel = std::ranges::find_if(channels_, [](const Channel& each) { return !each.samples; });
    if (channel == channels_.end() || samples.device.lock().get() != this || offset >= samples.frameCount) {
        return nullptr;
    }
    return &*channel;
}

void Device::start(Channel& channel, std::shared_ptr<const Samples> samples, std::int64_t offset, float volume,
                   float pitch) {
    alSourcei(channel.source, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
    adjust(channel, volume, pitch);
    alSourcePlay(channel.source);
    channel.samples = std::move(samples);
    channel.held = true;
}

// The source's offset and the device's count are read together, and a seek takes effect at the next update, so the
// clip lands on its sample unless the device mixes in the few microseconds between: then the next frame mends it.
void Device::keepCue(Channel& channel) {
    ALdouble values[2] = {};
    alGetSourcedvSOFT(channel.source, AL_SEC_OFFSET_CLOCK_SOFT, values);
    const double inSilence = values[0];
    if (!isPlaying(channel.source) || inSilence >= channel.silence) {
        channel.startsAt.reset();
        return;
    }
    const int rate = channel.samples->sampleRate;
    const double wanted = std::min(channel.silence, channel.silence - (*channel.startsAt - values[1]) * channel.pitch);
    if (std::abs(wanted - inSilence) * rate < 1) return;
    alSourcei(channel.source, AL_SAMPLE_OFFSET,
              static_cast<ALint>(std::max<std::int64_t>(0, std::llround(wanted * rate))));
    if (wanted >= channel.silence) channel.startsAt.reset();
}

unsigned Device::silence(int sampleRate) {
    auto [found, made] = silences_.try_emplace(sampleRate, 0);
    if (made) {
        const std::vector<std::int16_t> stereo(2 * static_cast<std::size_t>(std::lround(SILENCE_SECONDS * sampleRate)));
        alGenBuffers(1, &found->second);
        alBufferData(found->second, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(2 * stereo.size()),
                     sampleRate);
    }
    return found->second;
}

void Device::adjust(Channel& channel, float volume, float pitch) {
    if (volume != channel.volume) alSourcef(channel.source, AL_GAIN, channel.volume = volume);
    if (pitch != channel.pitch) alSourcef(channel.source, AL_PITCH, channel.pitch = pitch);
}

std::optional<Device::Position> Device::position(const Channel& channel) const {
    ALdouble values[2] = {};
    alGetSourcedvSOFT(channel.source, AL_SEC_OFFSET_CLOCK_SOFT, values);
    if (!isPlaying(channel.source)) return std::nullopt;
    return Position{values[0] - channel.silence, values[1]};
}

void Device::stop(Channel& channel) {
    alSourceRewind(channel.source);
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.samples.reset();
    channel.held = false;
    channel.silence = 0;
    channel.startsAt.reset();
}

// The channel's clip is paused, which lands between two updates, and where it stopped tells the count at which it did.
// What is still to be heard up to `stopsAt` is cued on a channel of its own from that very count, so the cut is where
// the count says; if the device mixes in the few microseconds between, the rest comes that update late.
void Device::stopAt(Channel& channel, double stopsAt) {
    const std::shared_ptr<const Samples> samples = channel.samples;
    const auto position = this->position(channel);
    if (!samples || samples->kept.empty() || !position) return stop(channel);
    const int rate = samples->sampleRate;
    double from = 0;   // frames into the clip
    double cutAt = 0;  // mixedSeconds() of that frame
    if (channel.startsAt) {
        cutAt = *channel.startsAt;
    } else {
        alSourcePause(channel.source);
        ALint offset = 0;
        alGetSourcei(channel.source, AL_SAMPLE_OFFSET, &offset);
        from = offset - channel.silence * rate;
        cutAt = position->mixed + (from / rate - position->inClip) / channel.pitch;
    }
    const auto first = std::clamp<std::int64_t>(std::llround(from), 0, samples->frameCount);
    const auto last = std::clamp<std::int64_t>(first + std::llround((stopsAt - cutAt) * channel.pitch * rate), first,
                                               samples->frameCount);
    const float volume = channel.volume, pitch = channel.pitch;
    stop(channel);
    if (last == first) return;
    auto rest = std::make_shared<Samples>(samples->device);
    rest->sampleRate = rate;
    rest->append(std::span(samples->kept).subspan(2 * first, 2 * (last - first)));
    rest->status = Samples::Status::Ready;
    if (Channel* playing = cue(std::move(rest), cutAt, volume, pitch)) playing->held = false;
}

void Device::freeChannels() {
    for (Channel& channel : channels_) {
        if (channel.samples && !channel.held && !isPlaying(channel.source)) stop(channel);
    }
}

// A song is let go just before the next one decodes, which fills its buffers again: quicker than new memory. What the
// next song has not taken only holds memory.
void Device::freeBuffers() {
    const std::lock_guard lock(discardedMutex_);
    if (discarded_.empty()) return;
    const std::size_t count = std::min(discarded_.size(), BUFFERS_FREED_PER_FRAME);
    alDeleteBuffers(static_cast<ALsizei>(count), &discarded_[discarded_.size() - count]);
    discarded_.resize(discarded_.size() - count);
}

}  // namespace audio
