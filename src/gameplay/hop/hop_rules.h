// The arithmetic of a hop run: where platforms lie, how the ball flies and how a landing counts.
#pragma once

#include <array>
#include <optional>

#include "core/events.h"
#include "core/game_setting.h"
#include "music/beat_file.h"

/// Seconds of music from its start to that beat.
float hopBeatTime(const HopBeats& beats, int beat);
/// Seconds of music from the beat before. Beat 0 follows the last beat of the lap before by the song's first gap.
float hopGapBefore(const HopBeats& beats, int beat);
/// Seconds of first-lap travel to a platform. Platforms are counted through all laps.
double hopTravelTime(const HopBeats& beats, int platform);

std::array<int, 3> findHopStarIndexes(int noteCount);

/// How far from the centre line a platform may lie, once `lastLaid` is the last one laid.
GameSetting::MinMax distanceBand(int lastLaid, bool hasWrapped);
/// Mostly to the other side than the previous platform's, and mostly as far as the band allows.
float drawLateralOffset(GameSetting::MinMax band, int platform, float previousX);
/// One platform in so many swings from side to side; 0 for none.
int movingOdds(int platform, int lap);

struct Flight {
    float gravity = 0;  // negative
    float takeOffSpeed = 0;
};

/// The flight that lasts `timeLeft`. Nothing when that is over a fifth away from `jumpTime`, the beat's gap in game
/// time.
std::optional<Flight> planFlight(float timeLeft, float jumpTime, float speedFactor);

/// `offset` is from the platform's centre line.
BeatActionAccuracy judgeLanding(float offset);
/// A streak is n after n perfect landings in a row, and -n after n others.
int nextStreak(int streak, BeatActionAccuracy accuracy);
