// The song's position as the runner sees it. It moves only when the runner does, and the music is started from it each
// time, so that no pause, continue or new lap can part the two.
#pragma once

class SongClock {
public:
    /// Silences the music and stands at that position in seconds; below 0, the music begins when 0 is reached.
    void cue(float songTime);
    void setSpeed(float factor);

    /// One frame of the run.
    void advance(float seconds);
    /// The next `advance` takes the music up again.
    void pause();
    void fadeOutAndStop();

    /// From a cue until the fade-out.
    bool isSongPlaying() const { return state_ != State::Stopped; }
    float currentSongTime() const { return static_cast<float>(songTime_); }
    /// Song seconds to a second of the run.
    float speed() const { return speed_; }
    float secondsUntilMusic() const { return -currentSongTime() / speed_; }

private:
    enum class State { Stopped, Cued, Sounding };

    State state_ = State::Stopped;
    double songTime_ = 0;
    float speed_ = 1;
};
