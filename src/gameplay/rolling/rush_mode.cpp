// The rush mode: one road of segments, one for each note, with an obstacle on one side that a touch dodges, the
// character passing from each segment to the next as it rolls.
#include "engine/io/log.h"
#include "engine/scene/node.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/rolling/rolling_mode.h"
#include "gameplay/track/perfect_point.h"
#include "gameplay/track/rush_platform.h"

namespace {

class RushMode final : public RollingMode {
public:
    using RollingMode::RollingMode;

    float layingPause() const override { return 0.1f; }
    float leadBeyondNote() const override { return RUSH_LATENCY_LENGTH; }
    int firstDirection() override { return drawDirection(); }
    int wrapDirection(const PlatformData& /*last*/) override { return drawDirection(); }

    int chooseDirection(int /*noteIndex*/, float noteLength) override {
        const LaidPlatform& last = *parts_.track.last();
        const bool staysOnSide = noteLength < parts_.metrics.minPlatformLength && !last.isRapid;
        return staysOnSide ? last.data.direction : drawDirection();
    }

    // Of two short segments in a row, the first needs no touch and the second takes its obstacle away.
    void shape(LaidPlatform& laid, Vec3 /*start*/, float noteLength) const override {
        const LaidPlatform* last = parts_.track.last();
        const bool isShort = last && laid.data.noteIndex > 0 && noteLength < parts_.metrics.minPlatformLength;
        laid.isRapid = isShort && !last->isRapid;
        laid.endZ = float(parts_.track.end().z);
        laid.platform->setIsRapidPlatform(laid.isRapid);
        laid.platform->setLength(noteLength);
        laid.platform->node().setPosition({0, 0, laid.endZ - noteLength / 2});

        if (laid.isRapid) {
            laid.perfectPoint.reset();
            if (laid.platform->perfectPoint) laid.platform->perfectPoint->hide();
            return;
        }
        laid.perfectPoint = Vec3(float(-laid.data.direction) * RUSH_LANE_SPACE, 0, laid.endZ - RUSH_LATENCY_LENGTH);
        laid.platform->setPerfectPointPositionZ(laid.perfectPoint->z);
        if (auto* before = isShort ? dynamic_cast<RushPlatform*>(last->platform) : nullptr) {
            Log::debug("hide obstacle");
            before->hideObstacle();
        }
    }

    Vec3 pickUpPosition(const VirtualPlatform& platform) const override {
        return {float(platform.platformData.direction) * RUSH_LANE_SPACE, 0, startZ(platform) + platform.length};
    }

    Vec3 lastStarPosition(const VirtualPlatform& wrap, int lastDirection) const override {
        return {float(lastDirection) * RUSH_LANE_SPACE, 0, startZ(wrap)};
    }

    // The tap that starts the run takes the character to the side of the first perfect point.
    void start() override {
        parts_.player.doJumpRush(-parts_.track.current()->data.direction, BeatActionAccuracy::Miss);
    }

    Footing footing() const override {
        return parts_.runner.exactPosition().z > parts_.track.current()->endZ ? Footing::PassedSegment : Footing::Holds;
    }

    void jump(int /*side*/, BeatActionAccuracy accuracy, float begunAgo) override {
        constexpr int OTHER_SIDE = 0;
        parts_.player.doJumpRush(OTHER_SIDE, accuracy, begunAgo);
    }

    bool scoresJumps() const override { return false; }
    bool landsOnNextPlatform() const override { return false; }
    void die(std::function<void()> onComplete) override { parts_.player.dieExplode(std::move(onComplete)); }
    bool fadesMusicAtTheEnd() const override { return true; }

    Vec3 guideOffset(int nextDirection) const override { return {-1.2f * static_cast<float>(nextDirection), 0.6f, 1}; }
};

}  // namespace

std::unique_ptr<RollingMode> makeRushMode(RollingMode::Parts parts) {
    return std::make_unique<RushMode>(parts);
}
