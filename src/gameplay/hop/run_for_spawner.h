// The hop run as its spawner and platforms see it: what they may read of the run's state, and the few things that they
// tell it. The run controller is the one implementer and owns the run's state, its counts, its HUD and its end; the
// spawner owns the track, the schedule and the music, and reaches the run through this alone.
#pragma once

#include "engine/scene/math.h"

class PlatformFactory;

class RunForSpawner {
public:
    /// What a third star leads to.
    enum class AtThirdStar {
        EndsRun,            // by the song's lap limit or the player's remembered choice
        AsksWhetherToGoOn,  // the player has not chosen: `askWhetherToGoOn` shortly
        GoesOn,
    };

    // The run's state.
    virtual bool isPlaying() const = 0;
    /// Playing or paused: the time in which the gates and the stars count.
    virtual bool isUnderWay() const = 0;
    /// The ball has fallen, and the run waits for a continue or a way out.
    virtual bool hasFallen() const = 0;
    /// Whether the run has been continued, so that the music goes on where the ball last left.
    virtual bool hasContinued() const = 0;
    /// Whether the song's lap limit ends the run at the gate of that lap.
    virtual bool endsAtLap(int lap) const = 0;
    /// Whether a star that is still to be collected belongs to that beat; a challenge run has none.
    virtual bool hasStarAt(int beat) const = 0;
    /// A challenge run pays out no gems.
    virtual bool paysGems() const = 0;
    /// The chance of a gem on a platform, with the player's membership.
    virtual float gemChancePercent() const = 0;
    /// The world's looks of the platforms and its gates, which the world registers as it is created.
    virtual PlatformFactory& world() = 0;

    // What the track tells the run.
    /// The track is laid from the ball's platform, and the music cued: the run waits for the first touch.
    virtual void awaitFirstTouch() = 0;
    /// The ball went through the gate of a new lap, which the lap limit does not end.
    virtual void lapBegins(int lap) = 0;
    /// Counts the star of that note; returns how many the run has.
    virtual int starCollected(int note) = 0;
    /// With the player's answer to the first-lap popup read again.
    virtual AtThirdStar thirdStarCollected() = 0;
    virtual void askWhetherToGoOn() = 0;
    virtual void gemCollected() = 0;
    /// The song was played through, with the ball there: the run's end is announced before the ball flies off.
    virtual void songPlayedThrough(Vec3 ballPosition) = 0;
    /// The ball's flight at the end is over.
    virtual void flownToTheEnd() = 0;

protected:
    ~RunForSpawner() = default;
};
