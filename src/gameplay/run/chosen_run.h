// Which run the player chose: the song, the rules of its mode and the kind of run. It is chosen in one place, just
// before the play scene opens, and each run controller takes its own copy as it is made, so that nothing of one run
// is left over for the next.
#pragma once

#include "music/song_data.h"
#include "state/game_mode.h"

enum class RunKind {
    SongList,   // from the song list, the result screen and the like
    Challenge,  // one of the challenge's songs, scored with its season
    Tutorial,   // the run that plays itself for a player who is new
};

struct ChosenRun {
    SongRef song;  // none while nothing was chosen, as in a scene opened directly during development
    GameModeInfo rules = *GameModeInfo::find(GameMode::Normal);  // a copy of the mode's row
    RunKind kind = RunKind::SongList;

    GameMode mode() const { return rules.mode; }
    bool isChallenge() const { return kind == RunKind::Challenge; }
    bool playsItself() const { return kind == RunKind::Tutorial; }

    static ChosenRun of(SongRef song, GameMode mode, RunKind kind = RunKind::SongList);

    /// The run that the next play scene plays.
    static const ChosenRun& next();
    /// The one writer of `next`.
    static void choose(ChosenRun run);
    /// Chooses it and changes to its scene: the tutorial's, or the mode's in the player's theme. A transition of 0 s
    /// changes at once.
    static void open(ChosenRun run, float transitionSeconds);
    /// The tutorial's run, in the Normal mode, of that song, which must be loaded.
    static void openTutorial(SongRef song, float transitionSeconds);
};
