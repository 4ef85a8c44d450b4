// Where a hop run stands among the laps of its song: the beat that the ball flies to, the laps it has wrapped and the
// lap whose gate is laid, the clock that times its flights, the music's start and where a continue takes up. The
// spawner keeps it; the ball moves it on. It is the one source of a hop run's lap and note.
#pragma once

class HopLaps {
public:
    /// What the ball is doing between two beats.
    enum class Leg {
        Resting,      // until the touch, on the platform that it was put on: `firstLaid`, at beat `currentJumpNote`
        WithinLap,    // flying to beat `currentJumpNote` of the lap that it took off in
        BetweenLaps,  // flying from a lap's last beat to beat 0 of the next, so `currentJumpNote` is 0
    };

    /// What the music does after it was last sought to a beat.
    enum class Music {
        Cued,     // silent, waiting for the touch or, with a negative latency, for the next frame
        Started,  // it may still run out, in the two beats that were added after the song's last
    };

    HopLaps() = default;
    /// A run's start: the ball rests on beat 0 of the first lap, which no wrap begins.
    explicit HopLaps(int noteCount) : noteCount_(noteCount) {}

    // The way through the beats. Platforms are counted through all laps: platform p is beat p mod n of lap p / n + 1.
    Leg leg() const { return leg_; }
    /// In [0, noteCount).
    int currentJumpNote() const { return headedFor_ % noteCount_; }
    /// Of the platform that the ball last took off from.
    int beatLastLeft() const;
    /// The beat of the last take-off, n for beat 0 of the next lap: how far into its lap the run has come. A take-off
    /// given back and a continue keep it.
    int beatLastHeadedFor() const { return beatLastHeadedFor_; }
    /// The platform that the ball was put on: `wraps` × n + `currentJumpNote` while it rests there. What that one
    /// carried is not laid again.
    int firstLaid() const { return firstLaid_; }
    /// Moves on to the next beat. True for the wrap: the ball leaves beat 0 of a lap after the first.
    bool takeOff();
    /// Undoes a take-off that gave no bounce, so that the ball falls: it flies to the beat before, the last of its lap
    /// for beat 0, on the leg it was on. A wrap stays, since the music has begun the next lap.
    void giveBack();
    /// After a fall the ball is put back on the platform that it last left, on lap `wraps` + 1: a ball that fell
    /// between laps goes back to that lap's last beat, since the wrap into the next is still to come.
    void restOnLastLeft();

    // The wraps. `endlessMode` <= `wraps`: they part only at the first continue.
    /// Since the run's start. A continue goes on by these, since the platforms lie by laps.
    int wraps() const { return (leg_ == Leg::BetweenLaps ? headedFor_ - 1 : headedFor_) / noteCount_; }
    /// Since the speed factor was last set back to 1. The looks of a lap after the first, and the track's widest band,
    /// go by these.
    int endlessMode() const { return endlessMode_; }
    /// The first continue sets the speed back, and with it the looks of the first lap.
    void restartEndlessMode() { endlessMode_ = 0; }
    /// The lap that begins at the last gate laid, ahead of the ball; 1 before any. A continue keeps it, since it lays
    /// no platform beyond the furthest laid before.
    int lapOfLastGate() const;
    /// Whether that platform carries a lap's gate: the first of a lap, past the ring laid at the start.
    bool beginsLap(int platform) const;

    // The clock of the flights. Both times count from the same moment, the touch or the last wrap, where the music
    // began again at beat 0, so that the landings keep to the music however long the run.
    void startClock(double flown);
    void tick(double seconds) { flownTime_ += seconds; }
    /// Until the landing that a flight of `jumpTime` more would be due at.
    float timeLeft(float jumpTime) const;
    /// The flight of `jumpTime` has begun.
    void schedule(float jumpTime) { trustTime_ += jumpTime; }

    // The platforms laid ahead of the ball.
    /// The last one laid, counted through all laps; `firstLaid` - 1 before a start or a continue has laid any.
    int lastLaid() const { return lastLaid_; }
    /// The lap of the last platform laid.
    int lapBeingLaid() const { return lastLaid_ / noteCount_ + 1; }
    /// A start or a continue lays the ring again from `firstLaid`.
    void layFromFirst() { lastLaid_ = firstLaid_ - 1; }
    /// Counts the next platform laid and returns it. The speed-up begins with the first hit after the platform that
    /// brings it is laid, again when a continue lays it again.
    int layNext();

    // The speed-up and the music.
    /// True once for each time that platform was laid.
    bool takeSpeedUpDue();
    Music music() const { return music_; }
    void setMusic(Music music) { music_ = music; }

private:
    int noteCount_ = 1;
    Leg leg_ = Leg::Resting;
    Leg legBeforeTakeOff_ = Leg::Resting;
    int headedFor_ = 0;  // the platform flown to or rested on, counted through all laps
    int beatLastHeadedFor_ = 0;
    int firstLaid_ = 0;
    int endlessMode_ = 0;
    int lastLaid_ = -1;
    int furthestLaid_ = -1;
    double trustTime_ = 0;  // when the next landing is due
    double flownTime_ = 0;  // how long the ball has been moving
    bool isSpeedUpDue_ = false;
    Music music_ = Music::Cued;
};
