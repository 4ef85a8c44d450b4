/*
 * Turns a finished run into saved progress: bookRun works out the experience, grants it with the
 * gems, stores a record if there is one, and reports to the analytics. The BookedRun it returns
 * also lets grantRewardAgain pay the same amounts without calculating them anew.
 */
#include "gameplay/run/run_booking.h"

#include <algorithm>

#include "online/leaderboard_helper.h"
#include "services/analytic_helper.h"
#include "state/game_progress.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"

namespace {

constexpr int XP_FOR_ANY_RUN = 10;

void grant(int gems, int xp) {
    GemHelper::updateToATTL(gems);
    LevelHelper::updateXp(xp);
}

}  // namespace

// The experience goes by the stars stored before this run's record.
BookedRun bookRun(const RunSummary& run) {
    // Level and gems are read before the grant, which would otherwise already be in them.
    BookedRun booked{.gems = run.gems, .levelBefore = LevelHelper::level(), .gemsBefore = GemHelper::gems()};
    const GameModeInfo& mode = *GameModeInfo::find(run.mode);
    booked.xp = LevelHelper::calculateRewardedXpFromPassedDistance(run.song->id, mode, run.distance) + XP_FOR_ANY_RUN;
    grant(booked.gems, booked.xp);

    booked.bestBefore = GameProgress::getSongScore(run.song->id, run.mode);
    // An equal score is no record: with a best of 500, a run of 500 changes nothing and 501
    // replaces it.
    booked.isRecord = run.score > booked.bestBefore;
    if (booked.isRecord) {
        GameProgress::setSongRecord(run.song->id, run.mode, run.score, std::clamp(run.stars, 0, 3));
        LeaderboardHelper::deleteSongLeaderboardCache(run.song->id, run.mode);
    }

    // Read again, since the grant may have raised the level; the cast drops the fraction, so 4.7
    // is sent as "4".
    AnalyticHelper::setUserProperty("level", std::to_string(int(LevelHelper::level())));
    if (run.gems > 0)
        AnalyticHelper::logEventResourceFlowTypeSource("Gem", run.gems, "Gameplay", gameModeName(run.mode));
    return booked;
}

void grantRewardAgain(const BookedRun& booked) {
    grant(booked.gems, booked.xp);
}
