/*
 * Loads one song's audio at a time into a single audio source and controls its playback. A load
 * runs as a routine that waits for decoding, hands the clip over and then reports. Fades are a
 * second routine that moves the volume frame by frame and may end in a pause or a stop. Each
 * routine has one handle, so starting a new one first ends its predecessor.
 */
#include "music/music_playback.h"

#include "engine/audio/audio_source.h"
#include "engine/io/encoding.h"
#include "engine/io/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

MusicPlayback& MusicPlayback::instance() {
    static Ref<MusicPlayback> player;
    if (!player) player = scenes::persistent().addChild("MusicPlayback").add<MusicPlayback>();
    return *player;
}

MusicPlayback::MusicPlayback() : audioSource_(node().addChild("Music").add<AudioSource>()) {}

void MusicPlayback::loadSong(const SongData& song, bool playOnLoaded, float position,
                             std::function<void(bool loaded)> callback) {
    Log::debug("MusicPlayback 1");
    // Must come before the new routine starts, because it also stops whatever `load_` holds.
    unload();
    load_ = startRoutine(LoadClipFromPath(song.audioFile(), [=, this](bool loaded) {
        // Starts the source directly, not through `play`, so the volume stays as it was.
        if (loaded && playOnLoaded) {
            seekTo(position);
            audioSource_.play();
        }
        if (callback) callback(loaded);
    }));
}

Routine MusicPlayback::LoadClipFromPath(std::filesystem::path file, std::function<void(bool loaded)> callback) {
    const auto clip = AudioClip::decodeFile(file);
    co_await clip->untilDecoded();
    if (clip->isReady()) {
        setClip(clip);
    } else {
        // The file may be one that the player picked, named as its maker chose.
        Log::error("load audio clip error: {}: {}", encoding::escapeControls(file.string()),
                   encoding::escapeControls(clip->error()));
    }
    // Reports failure too. The source then has no clip and the length is still 0, both left so by
    // `unload`.
    callback(clip->isReady());
}

void MusicPlayback::unload() {
    cancelLoad();
    audioSource_.setClip(nullptr);
    musicLength_ = 0;
}

void MusicPlayback::cancelLoad() {
    load_.stop();
}

void MusicPlayback::setClip(std::shared_ptr<AudioClip> clip) {
    cancelLoad();
    // Read before the clip is moved away in the next step.
    musicLength_ = clip->length();
    audioSource_.setClip(std::move(clip));
}

void MusicPlayback::play() {
    setVolume(1);
    // A song that is already playing is not started again; only its volume is reset.
    if (!isPlaying()) audioSource_.play();
}

void MusicPlayback::seekTo(float seconds) {
    audioSource_.setTime(seconds);
}

void MusicPlayback::setVolume(float volume) {
    audioSource_.setVolume(volume);
}

void MusicPlayback::setMusicSpeed(float factor) {
    audioSource_.setPitch(factor);
}

void MusicPlayback::stop() {
    fade_.stop();
    audioSource_.stop();
}

void MusicPlayback::pause() {
    fade_.stop();
    audioSource_.pause();
}

// Does not restore the volume: after `smoothPause` it is 0, and `smoothUnpause` is what raises it
// again.
void MusicPlayback::unpause() {
    fade_.stop();
    audioSource_.unpause();
}

void MusicPlayback::smoothPlay(float seconds) {
    play();
    startFade(0, 1, seconds);
}

void MusicPlayback::smoothUnpause(float seconds) {
    // Has to precede the new fade, because `unpause` ends the one that `fade_` holds.
    unpause();
    startFade(0, 1, seconds);
}

void MusicPlayback::smoothPause(float seconds) {
    startFade(1, 0, seconds, &MusicPlayback::pause);
}

void MusicPlayback::smoothStop(float seconds) {
    startFade(1, 0, seconds, &MusicPlayback::stop);
}

// Two fades at once would both write the volume, so the old one goes first, and its end action
// with it.
void MusicPlayback::startFade(float from, float to, float length, Action atEnd) {
    fade_.stop();
    fade_ = startRoutine(fade(from, to, length, atEnd));
}

// A fade from 1 to 0 over 4 frames sets 1, 0.75, 0.5 and 0.25, then 0 after the last wait. A
// length that rounds to 0 frames skips the loop, so it neither divides by zero nor waits.
Routine MusicPlayback::fade(float from, float to, float length, Action atEnd) {
    const int frames = static_cast<int>(std::lround(length * frame::RATE));
    for (int passed = 0; passed < frames; ++passed) {
        setVolume(std::lerp(from, to, static_cast<float>(passed) / static_cast<float>(frames)));
        co_await nextFrame();
    }
    setVolume(to);
    // Stays the last step: `pause` and `stop` both stop `fade_`, which is this routine.
    if (atEnd) (this->*atEnd)();
}

bool MusicPlayback::isPlaying() const {
    return audioSource_.isPlaying();
}

float MusicPlayback::getVolume() const {
    return audioSource_.volume();
}

float MusicPlayback::getPosition() const {
    return audioSource_.time();
}
