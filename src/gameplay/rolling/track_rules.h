// The arithmetic of a rolling run: speeds, lengths, judging and where the music stands. Lengths are world units.
#pragma once

#include <array>

#include "core/events.h"
#include "engine/scene/math.h"
#include "gameplay/track/platform_data.h"
#include "state/game_mode.h"

inline constexpr float DEFAULT_ROLLING_SPEED_RUSH = 6;
inline constexpr float DEFAULT_ROLLING_SPEED_ZIGZAG = 2.8f;
inline constexpr float SPEED_INCREMENT_PERCENT_STEP = 0.2f;
/// The run-up before the music of every lap, and the one before the first note after a continue.
inline constexpr float INIT_MUSIC_DELAYED_SECOND = 2.2f;
inline constexpr float offsetTimeOnRestart = 2;
/// From a rush segment's perfect point to its far end.
inline constexpr float RUSH_LATENCY_LENGTH = 1.6f;

/// The measures of a track that hold for a whole run.
struct TrackMetrics {
    float modeSpeed = 0;  // of the first lap, in units a second
    float runnerStartOffsetZ = 0;
    float headExtension = 0;  // of a floating platform, beyond its perfect point
    float tailExtension = 0;  // and before the previous one
    float perfectPointRadius = 0;
    float minPlatformLength = 0;
    float perfectPointOffset = 0;
};

float getInitRollingSpeedByGameMode(GameMode mode, float floatingSpeed);
/// Higher levels get shorter platform ends and a smaller perfect radius.
TrackMetrics measureTrack(GameMode mode, float floatingSpeed, float level);

/// How much faster than the first a lap is: 0, 0.2, 0.4 and so on.
float speedIncrement(int lap);

struct FloatingShape {
    bool isRapid = false;
    float length = 0;
    float centreOffset = 0;  // from the perfect point, along z
};

FloatingShape shapeFloatingPlatform(const TrackMetrics& metrics, float noteLength, int noteIndex);

Vec3 getZigZagDirectionFromLane(int lane);

/// The notes of the first and the second star, and the last note.
std::array<int, 3> findStarIndexes(int noteCount);

/// `offset` is the runner's distance from the perfect point; in the zigzag mode the larger of those in x and z.
BeatActionAccuracy judgeOffset(float offset, float perfectPointRadius);

/// The song's position in seconds at which a run must start for that note to be heard after the run-up of a continue.
/// Below 0, the music begins later.
float songTimeOnContinue(float noteTime, int lap, float latency);
