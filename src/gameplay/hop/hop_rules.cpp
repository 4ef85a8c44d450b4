/*
 * Turns a song's beat samples and the run's state into plain numbers: times, sideways offsets,
 * flight constants and verdicts. No function keeps state; apart from the random draws in
 * `drawLateralOffset`, a result depends on the arguments alone. Beats index one lap, while
 * platforms are counted on through the laps.
 */
#include "gameplay/hop/hop_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rng.h"

namespace {

constexpr int CENTRED_PLATFORMS = 3;
constexpr float HIGHEST_APEX = 6.5f;

}  // namespace

float hopBeatTime(const HopBeats& beats, int beat) {
    return float(beats.notes[beat]) / float(beats.sampleRate);
}

float hopGapBefore(const HopBeats& beats, int beat) {
    // Beat 0 has no earlier note to subtract, so the song's first gap stands in for it.
    const int samples = beat == 0 ? beats.firstJumpTimeSample : beats.notes[beat] - beats.notes[beat - 1];
    return float(samples) / float(beats.sampleRate);
}

double hopTravelTime(const HopBeats& beats, int platform) {
    const auto withinLap = [&](int beat) {
        return (double(beats.firstJumpTimeSample) + beats.notes[beat] - beats.notes[0]) / beats.sampleRate;
    };
    // A lap lasts as long as the way to its last beat. With 100 notes, platform 205 is beat 5
    // after two whole laps.
    const int lapsBefore = platform / beats.noteCount();
    return withinLap(platform % beats.noteCount()) + lapsBefore * withinLap(beats.noteCount() - 1);
}

std::array<int, 3> findHopStarIndexes(int noteCount) {
    return {int(float(noteCount) * 0.25f), int(float(noteCount) * 0.6f), noteCount - 1};
}

GameSetting::MinMax distanceBand(int lastLaid, bool hasWrapped) {
    constexpr std::array BANDS{GameSetting::DISTANCE_MINMAX1, GameSetting::DISTANCE_MINMAX2,
                               GameSetting::DISTANCE_MINMAX3, GameSetting::DISTANCE_MINMAX4};
    return hasWrapped ? BANDS.back() : BANDS[std::min(lastLaid / GameSetting::DISTANCE_INTERVAL, 3)];
}

float drawLateralOffset(GameSetting::MinMax band, int platform, float previousX) {
    if (platform < CENTRED_PLATFORMS) return 0;
    // The first choice is the centre, the next five climb through the band and the other eight are its far end.
    const auto offsetOf = [band](int choice) {
        return choice == 0 ? 0 : std::lerp(band.min, band.max, float(std::min(choice - 1, 5)) / 5);
    };
    // The first platform off the centre draws only 12 or 13, so it lies at the far end of the
    // band.
    const float offset = offsetOf(rng::range(platform == CENTRED_PLATFORMS ? 12 : 0, 14));
    if (rng::range(0, 4) == 0) return offset;
    if (previousX * offset > 0) return -offset;
    return previousX == 0 && offset == 0 ? offsetOf(1) : offset;
}

int movingOdds(int platform, int lap) {
    if (lap == 1) return platform > GameSetting::DISTANCE_INTERVAL ? 15 : 0;
    return lap <= 3 ? 10 : 8;
}

std::optional<Flight> planFlight(float timeLeft, float jumpTime, float speedFactor) {
    if (timeLeft <= 0 || timeLeft < 0.8f * jumpTime || timeLeft > 1.2f * jumpTime) return std::nullopt;
    // The cap takes over once `jumpTime * speedFactor` exceeds about 0.86.
    const float apex = std::min(7 * std::sqrt(jumpTime * speedFactor), HIGHEST_APEX);
    // Height is v*t + g*t*t/2, which is back at 0 after `timeLeft` and at `apex` halfway. An apex
    // of 6 over 0.5 s gives gravity -192 and take-off speed 48.
    return Flight{.gravity = -8 * apex / (timeLeft * timeLeft), .takeOffSpeed = 4 * apex / timeLeft};
}

BeatActionAccuracy judgeLanding(float offset) {
    if (std::abs(offset) < GameSetting::TILE_PERFECT_SIZE) return BeatActionAccuracy::Perfect;
    if (std::abs(offset) < GameSetting::TILE_PERFECT_SIZE * 1.5f) return BeatActionAccuracy::Great;
    return BeatActionAccuracy::Miss;
}

int nextStreak(int streak, BeatActionAccuracy accuracy) {
    // A change of kind drops the old count: 3 goes to -1 after a Great, and -2 goes to 1 after a
    // Perfect.
    return accuracy == BeatActionAccuracy::Perfect ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
}
