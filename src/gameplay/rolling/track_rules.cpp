/*
 * Turns the mode, speed and level into the track's distances, and holds the rules for judging
 * touches, placing stars and resuming a song. measureTrack fills in modeSpeed first, because the
 * perfect point radius is worked out from it, whereas the head and tail extensions follow the
 * floating speed in every mode. No state is kept between calls.
 */
#include "gameplay/rolling/track_rules.h"

namespace {

// Seconds of travel.
constexpr float PERFECT_POINT_RADIUS_SEC = 0.08f;
constexpr float PLATFORM_HEAD_EXTENSION_SEC = 0.09f;
constexpr float PLATFORM_TAIL_EXTENSION_SEC = 0.16f;

/// What is taken off those three for a player above that level.
struct LevelCut {
    float aboveLevel = 0;
    float radius = 0;
    float tail = 0;
    float head = 0;
};

// Highest level first, since cutAt takes the first row that fits: level 12 fails 20 and 15 and
// gets the row of 10. The comparison is strict, so level 3 has no cut.
constexpr LevelCut LEVEL_CUTS[] = {
    {20, 0.0107f, 0.0429f, 0.0107f}, {15, 0.0071f, 0.0357f, 0.0089f}, {10, 0.0071f, 0.0286f, 0.0071f},
    {8, 0.0036f, 0.0214f, 0.0054f},  {6, 0.0036f, 0.0143f, 0.0036f},  {3, 0, 0.0071f, 0.0018f},
};

bool isFloating(GameMode mode) {
    return mode != GameMode::PlanetRush && mode != GameMode::ZigZag;
}

LevelCut cutAt(float level) {
    for (const LevelCut& cut : LEVEL_CUTS) {
        if (level > cut.aboveLevel) return cut;
    }
    return {};
}

void calculatePlatformExtension(TrackMetrics& metrics, GameMode mode, float floatingSpeed, float level) {
    const LevelCut cut = cutAt(level);
    const float rushCut = mode == GameMode::PlanetRush ? 0.005f : 0;
    metrics.headExtension = (PLATFORM_HEAD_EXTENSION_SEC - cut.head) * floatingSpeed;
    metrics.tailExtension = (PLATFORM_TAIL_EXTENSION_SEC - cut.tail) * floatingSpeed;
    metrics.perfectPointRadius = (PERFECT_POINT_RADIUS_SEC - cut.radius - rushCut) * metrics.modeSpeed;
}

void calculateMinPlatformLength(TrackMetrics& metrics, GameMode mode, float floatingSpeed) {
    metrics.minPlatformLength = mode == GameMode::PlanetRush ? 1.32f : 0.3f * floatingSpeed;
    metrics.perfectPointOffset = isFloating(mode) ? 0.1f * floatingSpeed : 0;
}

}  // namespace

float getInitRollingSpeedByGameMode(GameMode mode, float floatingSpeed) {
    if (mode == GameMode::PlanetRush) return DEFAULT_ROLLING_SPEED_RUSH;
    return mode == GameMode::ZigZag ? DEFAULT_ROLLING_SPEED_ZIGZAG : floatingSpeed;
}

TrackMetrics measureTrack(GameMode mode, float floatingSpeed, float level) {
    TrackMetrics metrics{.modeSpeed = getInitRollingSpeedByGameMode(mode, floatingSpeed),
                         .runnerStartOffsetZ = isFloating(mode) ? 1.0f : 2.0f};
    calculatePlatformExtension(metrics, mode, floatingSpeed, level);
    calculateMinPlatformLength(metrics, mode, floatingSpeed);
    return metrics;
}

// Lap 1 adds nothing and lap 3 adds two steps; a lap below 1 counts as the first.
float speedIncrement(int lap) {
    return SPEED_INCREMENT_PERCENT_STEP * float(std::max(lap, 1) - 1);
}

// At floating speed 10 and level 1, a note length of 5 gives 5 + 0.9 + 1.6 = 7.5, with the perfect
// point at 1 + 0.9 - 3.75 = -1.85 from the middle. A length of 2 is raised to the minimum of 3 and
// is rapid, unless it belongs to note 0.
FloatingShape shapeFloatingPlatform(const TrackMetrics& metrics, float noteLength, int noteIndex) {
    const bool isRapid = noteLength <= metrics.minPlatformLength && noteIndex > 0;
    const float length =
        std::max(noteLength, metrics.minPlatformLength) + metrics.headExtension + metrics.tailExtension;
    return {isRapid, length, isRapid ? 0 : metrics.perfectPointOffset + metrics.headExtension - length / 2};
}

Vec3 getZigZagDirectionFromLane(int lane) {
    // Normalized, so that a slanting leg is rolled at the same speed as a straight one.
    return glm::normalize(Vec3(lane, 0, 1));
}

std::array<int, 3> findStarIndexes(int noteCount) {
    // Whole-number division rounds down: 50 notes give 13, 29 and 49. In a very short song the
    // indexes can coincide, as 0, 0 and 0 for one note.
    return {noteCount * 26 / 100, noteCount * 58 / 100, noteCount - 1};
}

BeatActionAccuracy judgeOffset(float offset, float perfectPointRadius) {
    // With a radius of 0.8, an offset of 0.7 is Perfect, 0.8 is already Great, and 1.2 is a Miss.
    if (std::abs(offset) < perfectPointRadius) return BeatActionAccuracy::Perfect;
    return std::abs(offset) < 1.5f * perfectPointRadius ? BeatActionAccuracy::Great : BeatActionAccuracy::Miss;
}

// The latency is added because the music is heard late. If offsetTimeOnRestart were 2, with
// latency 0.1 on lap 1, a note at 10 would resume the song at 8.1, while one at 0.5 would give
// -1.4, a wait before the song begins.
float songTimeOnContinue(float noteTime, int lap, float latency) {
    const float speed = 1 + speedIncrement(lap);
    const float position = noteTime - offsetTimeOnRestart * speed + latency;
    if (position > 0) return position;
    const float delay = offsetTimeOnRestart - noteTime / speed - latency;
    return -std::max(delay, 0.0f) * speed;
}
