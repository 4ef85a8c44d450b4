// What a finished run earns, and its booking with the player: the experience, the gems collected on the track and the
// song's record are saved and handed to the backend in the frame in which the run ends, so that nothing of it waits
// for the flight, the interstitial or the result screen that come after.
#pragma once

#include "gameplay/run/run_for_popups.h"

/// Grants the experience and the gems of a run, and stores its record if it beats the song's best.
BookedRun bookRun(const RunSummary& run);
/// The same experience and gems once more, for a watched ad.
void grantRewardAgain(const BookedRun& booked);
