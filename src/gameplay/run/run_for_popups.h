// The run as its popups see it: a summary that they read, what it booked, the offer to continue, and the few calls
// through which they move the run on. The run controller is the one implementer; a popup holds a `Ref` to this and
// never the controller.
#pragma once

#include "engine/scene/ref.h"
#include "gameplay/run/continue_offer.h"
#include "music/song_data.h"
#include "state/game_mode.h"

/// What the popups read of a run: a copy, which they cannot change, and which a restart under a closing popup leaves
/// as it was.
struct RunSummary {
    SongRef song;
    GameMode mode = GameMode::Normal;
    bool isChallenge = false;
    int lap = 1;  // `GameController::lapReached`
    int score = 0;
    int stars = 0;
    int gems = 0;        // collected on the track
    float distance = 0;  // the basis of the experience reward
};

/// What the run booked with the player as it ended: a challenge run books its score with the season alone.
struct BookedRun {
    int xp = 0;    // 10 for any run, and a share of the distance
    int gems = 0;  // collected on the track
    float levelBefore = 1;
    int gemsBefore = 0;
    int bestBefore = 0;  // the song's best score in the mode before this run
    bool isRecord = false;
};

class RunForPopups {
public:
    /// The run of the current scene; empty when there is none.
    static Ref<RunForPopups> current();

    virtual RunSummary summary() const = 0;
    virtual const ContinueOffer& continueOffer() const = 0;
    /// What the run booked as it ended; a run that has not ended books now. It books only once.
    virtual const BookedRun& bookedRun() = 0;

    /// After the player paid for a continue; the popup then raises CONTINUE_PLAYING.
    virtual void continuePaid(ContinueOffer::Payment payment) = 0;
    /// Through the ad gate to the result popup or, from a challenge run, back to the challenge.
    virtual void leaveRun() = 0;
    /// Counts the restart that the player asked for; the popup then raises RESTART_GAME.
    virtual void onRestartManually() const = 0;
    /// Before a popup leaves the run other than by resuming it (a restart, the end of the run, the way home): a run
    /// that stopped the time for its pause lets it run again, and stays paused otherwise.
    virtual void letTimeRun() = 0;

    /// What a `Ref` asks of its target: it turns empty when the run's controller goes.
    virtual Tracked::Life life() const = 0;

protected:
    ~RunForPopups() = default;
};
