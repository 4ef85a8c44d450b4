// The sound device, its clock, and effects that need no source of their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace audio {

constexpr int SAMPLE_RATE = 44100;  // of the loopback mix and its recording

enum class Output {
    Device,    // the system's sound device; silence when there is none
    Loopback,  // mixed by step(), a frame at a time, and heard by nobody
    Silence,
};

// Until this is called, everything goes on in silence. `recording` names a WAV file that receives the loopback mix. A
// system device that goes is looked for again a few times a second, and the sound goes on on the one that comes.
void open(Output output, const std::filesystem::path& recording = {});
void close();

// Ends a frame: what the frame started, moved or stopped becomes audible, and every source's time moves on 1/60 s.
void step();

// Seconds on the device's clock, smoothed; the n-th step is due at n/60. It never gets more than a second ahead of the
// steps: a longer stall is forgiven, and the music goes back to where the game is.
double clock();

// How many frames to run before the latest one stands for a moment no earlier than the clock.
int framesDue();

// While suspended, nothing sounds and the clock stands still.
void setSuspended(bool suspended);

// While held, every source is silent and keeps its place, but the clock and the frames go on.
void setSourcesHeld(bool held);

// Seconds from a sound's game time to its being heard, when the device tells: the lead, and how far behind the clock's
// line the device reports what it plays. Once that has settled it holds, all session long, through a device that goes
// and another that comes: a shallower stream lets sounds be mixed further ahead, and only a deeper one than there is
// room for makes it grow. 0 on the loopback device.
std::optional<double> outputLatency();
// Whether outputLatency() holds: a device just opened reports less than it soon will.
bool isOutputLatencySettled();

// The least by which every sound is mixed ahead of its game time, so that it begins on its sample: a part of
// outputLatency(), which changes with the kind of device. 0 on the loopback device and in silence.
double lead();

// Whether a clip is still being decoded.
bool isDecoding();

// The time of the frame being run, on the line of clock(). A sound played in a frame belongs to this moment.
double now();

// While one lives, a sound started without a moment of its own, an effect or a source, belongs to `moment` rather than
// to the frame's: that of the press or the key being handled, say. The innermost one counts.
class SoundsAt {
public:
    explicit SoundsAt(double moment);
    ~SoundsAt();
    SoundsAt(const SoundsAt&) = delete;
    SoundsAt& operator=(const SoundsAt&) = delete;

private:
    std::optional<double> outer_;
};

// The moment that a sound started now belongs to: that of the innermost SoundsAt, or now().
double soundMoment();

// Plays the effect "sounds/<name>.wav" once, heard at the moment it belongs to plus outputLatency(): by default the
// frame's (or a SoundsAt's), or `at`, a moment on the line of clock() such as when a touch came. A moment later than
// now() counts as now(); one whose sample has been mixed already (a frame caught up late) starts at once.
void play(std::string_view name, float volume = 1, float pitch = 1);
void play(std::string_view name, float volume, float pitch, double at);

}  // namespace audio
