// What a run asks of the interface above it: RunPopups::get().showPopupResult().
// The popups reach the run only through `RunForPopups`, and answer with game-flow codes.
#pragma once

#include <string>

#include "core/port.h"

/// How a run of one of the challenge's songs went.
struct ChallengeRun {
    std::string songId;
    int score = 0;
    int completionPercent = 0;  // of the first lap
};

class RunPopups : public Port<RunPopups> {
public:
    /// Answers with CONTINUE_PLAYING, or with `RunForPopups::leaveRun`.
    virtual void showPopupContinueGame() {}

    /// These answer with RESUME_GAME or RESTART_GAME, or leave the run. The immediate forms neither open nor close with
    /// an animation: they are for a run that pauses by stopping the time.
    virtual void showPopupPauseGame() {}
    virtual void showPopupPauseGameImmediately() {}
    virtual void openPopupCongratFirstLap() {}
    virtual void openPopupCongratFirstLapImmediately() {}

    virtual void showPopupResult() {}

    /// Records the run if it beats the song's best of the season.
    virtual void recordChallengeRun(const ChallengeRun& /*run*/) {}
    /// Opens the challenge screen.
    virtual void gobackToChallengeScene() {}
};
