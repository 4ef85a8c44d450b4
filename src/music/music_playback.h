// The one music player. It holds the current song's audio and outlives every scene.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "music/song_data.h"

class AudioClip;
class AudioSource;

class MusicPlayback : public Component {
public:
    static MusicPlayback& instance();  // made on first use

    MusicPlayback();

    // Lets the last song's audio go, decodes the song's stored audio and reports in a later frame whether that worked.
    // The newest load wins: an earlier one neither sets its clip nor calls back.
    void loadSong(const SongData& song, bool playOnLoaded, float position, std::function<void(bool loaded)> callback);
    // Lets the song's audio go, and any load, so that the next song to decode fills its buffers and two songs never
    // share the memory.
    void unload();
    void cancelLoad();
    // Takes audio that is already decoded.
    void setClip(std::shared_ptr<AudioClip> clip);

    // These leave a running fade alone.
    void play();  // at volume 1, from the current position
    void seekTo(float seconds);
    void setVolume(float volume);
    void setMusicSpeed(float factor);  // tempo and pitch together

    // These end a running fade where it is.
    void stop();  // and rewinds
    void pause();
    void unpause();

    // Linear fades between silence and full volume, in real seconds. Killing or pausing tweens does not touch them.
    void smoothPlay(float seconds);
    void smoothUnpause(float seconds);
    void smoothPause(float seconds);
    void smoothStop(float seconds);

    bool isPlaying() const;
    float getVolume() const;
    float getPosition() const;  // seconds, with no latency correction
    float getMusicLength() const { return musicLength_; }
    void setMusicLength(float seconds) { musicLength_ = seconds; }  // until the next load

private:
    using Action = void (MusicPlayback::*)();

    Routine LoadClipFromPath(std::filesystem::path file, std::function<void(bool loaded)> callback);
    void startFade(float from, float to, float length, Action atEnd = nullptr);
    Routine fade(float from, float to, float length, Action atEnd);

    AudioSource& audioSource_;
    float musicLength_ = 0;
    RoutineHandle load_;
    RoutineHandle fade_;
};
