/*
 * Counts song time by the run's own frames and, once a cued count is at 0 or above, seeks the
 * music there and plays it; the music's own position is never read back.
 */
#include "gameplay/rolling/song_clock.h"

#include "music/music_playback.h"

void SongClock::cue(float songTime) {
    MusicPlayback::instance().stop();
    songTime_ = songTime;
    state_ = State::Cued;
}

void SongClock::setSpeed(float factor) {
    speed_ = factor;
    MusicPlayback::instance().setMusicSpeed(factor);
}

void SongClock::advance(float seconds) {
    songTime_ += double(seconds) * speed_;
    if (state_ != State::Cued || songTime_ < 0) return;
    state_ = State::Sounding;
    MusicPlayback::instance().seekTo(currentSongTime());
    MusicPlayback::instance().play();
}

void SongClock::pause() {
    MusicPlayback::instance().pause();
    // A stopped clock stays stopped, so a pause after the fade-out cannot bring the music back.
    if (state_ == State::Sounding) state_ = State::Cued;
}

void SongClock::fadeOutAndStop() {
    if (std::exchange(state_, State::Stopped) == State::Sounding) MusicPlayback::instance().smoothStop(0.5f);
}
