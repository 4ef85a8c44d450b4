// What sets the floating, rush and zigzag modes apart in a rolling run: how each lays its platforms and chooses their
// directions, jumps, judges a touch, turns the camera, dies and places its pick-ups and gate. The run controller builds
// one kind as the mode is set up and keeps the run's life itself.
#pragma once

#include <functional>
#include <memory>

#include "core/events.h"
#include "engine/scene/math.h"
#include "gameplay/rolling/laid_track.h"
#include "gameplay/rolling/note_times.h"
#include "gameplay/rolling/runner_motion.h"
#include "gameplay/rolling/track_rules.h"
#include "state/game_mode.h"

class CompletionGate;
class RollingPlayer;
class VirtualPlatform;

/// A short ray down from the character finds a platform beneath it.
bool isGrounded(const RollingPlayer& player);

class RollingMode {
public:
    /// What a kind reads of the run, and the runner and character that it moves. The run owns them all and outlives
    /// the kind.
    struct Parts {
        const LaidTrack& track;
        const NoteTimes& notes;
        const TrackMetrics& metrics;
        RunnerMotion& runner;
        RollingPlayer& player;
    };

    /// Where the character stands after a frame's roll.
    enum class Footing { Holds, Lost, PassedSegment };

    /// The kind that plays `mode`.
    static std::unique_ptr<RollingMode> make(GameMode mode, Parts parts);

    explicit RollingMode(Parts parts) : parts_(parts) {}
    virtual ~RollingMode() = default;
    RollingMode(const RollingMode&) = delete;
    RollingMode& operator=(const RollingMode&) = delete;

    // Laying
    /// Between two platforms laid in a row.
    virtual float layingPause() const { return 0.2f; }
    /// Distances ahead are straight lines along a turning path, not along z.
    virtual bool turnsPath() const { return false; }
    /// What a run's first platform and a lap's wrap reach beyond the perfect point of their note.
    virtual float leadBeyondNote() const { return 0; }
    virtual int firstDirection() { return 0; }
    /// Of the wrap that follows `last`, the last note's platform.
    virtual int wrapDirection(const PlatformData& last) = 0;
    /// Of the note's platform, after the one laid last.
    virtual int chooseDirection(int noteIndex, float noteLength) = 0;
    /// Which lane the platform after this one is on, where the kind decides that ahead.
    virtual void planNextLane(PlatformData& /*data*/) const {}
    /// The heading of a platform on `lane`, along which its note's length is laid.
    virtual Vec3 legHeading(int /*lane*/) const { return getZigZagDirectionFromLane(0); }
    /// Places and sizes the platform of `laid`, which reaches from `start` to the track's end, and its perfect point.
    virtual void shape(LaidPlatform& laid, Vec3 start, float noteLength) const = 0;

    // Pick-ups and the gate
    virtual Vec3 pickUpPosition(const VirtualPlatform& platform) const;
    /// The wrap is not on the track yet: `lastDirection` is that of the last note's platform.
    virtual Vec3 lastStarPosition(const VirtualPlatform& wrap, int lastDirection) const;
    /// `distance` beyond the wrap's start, along its heading.
    virtual void placeGate(CompletionGate& gate, const VirtualPlatform& wrap, float distance) const;

    // Running and judging
    /// The first touch of a run or of a continue.
    virtual void start() {}
    /// After each frame's roll.
    virtual void followRunner() {}
    virtual Footing footing() const;
    /// The distance by which a touch is judged, of the runner's offset from the perfect point in each axis.
    virtual float judgedOffset(Vec3 offset) const { return offset.z; }
    virtual void jump(int side, BeatActionAccuracy accuracy, float begunAgo) = 0;
    /// A jump scores; otherwise the segments passed do.
    virtual bool scoresJumps() const { return true; }
    /// A jump ends on the next platform, where the character lands; otherwise it changes sides on the same road.
    virtual bool landsOnNextPlatform() const { return true; }
    /// On the platform just landed on.
    virtual void afterLanding(VirtualPlatform& /*platform*/, float /*sinkPower*/) const {}
    virtual void die(std::function<void()> onComplete);
    /// The song fades out as the character flies to the end of a song played through.
    virtual bool fadesMusicAtTheEnd() const { return false; }
    /// The mode's first steps are guided by a tutorial.
    virtual bool guidesFirstSteps() const { return true; }
    /// Of a tutorial's guide from the perfect point, for a next platform in `nextDirection`.
    virtual Vec3 guideOffset(int nextDirection) const = 0;

protected:
    /// Of the wrap's platform, from its start.
    static constexpr float LAST_STAR_DISTANCE = 2;
    /// Of a straight platform, along z.
    static float startZ(const VirtualPlatform& platform);

    /// Left or right by chance at first, and then the other way whenever `flipsDirection` says so.
    int drawDirection();
    /// The direction drawn last; 0 before the first.
    int lastDirection() const { return lastDirection_; }

    Parts parts_;

private:
    virtual bool flipsDirection() { return true; }

    int lastDirection_ = 0;
};

std::unique_ptr<RollingMode> makeFloatingMode(RollingMode::Parts parts, bool playerChoosesSide);
std::unique_ptr<RollingMode> makeRushMode(RollingMode::Parts parts);
std::unique_ptr<RollingMode> makeZigZagMode(RollingMode::Parts parts);
