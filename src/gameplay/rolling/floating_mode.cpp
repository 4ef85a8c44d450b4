// The floating modes: a platform for each note, side by side in lanes, and a jump across to the next.
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/rolling/rolling_mode.h"
#include "gameplay/track/virtual_platform.h"

namespace {

/// After a gap shorter than this, the lanes keep their direction.
constexpr float EM_THRESHOLD_SEC = 0.275f;

class FloatingMode final : public RollingMode {
public:
    /// `playerChoosesSide`: a touch's side is the jump's; otherwise the track's next platform says.
    FloatingMode(Parts parts, bool playerChoosesSide) : RollingMode(parts), playerChoosesSide_(playerChoosesSide) {}

    int wrapDirection(const PlatformData& /*last*/) override { return drawDirection(); }

    int chooseDirection(int noteIndex, float /*noteLength*/) override {
        // Looks at the gap between the two notes before this one, not at the gap leading to it.
        // With 0.2 s between notes 3 and 4, note 5 keeps the direction.
        const bool followsQuickNote =
            noteIndex >= 3 && parts_.notes.secondsBetween(noteIndex - 2, noteIndex - 1) < EM_THRESHOLD_SEC;
        // A last direction of 0 gives nothing to keep, so a new one is drawn.
        return followsQuickNote && lastDirection() != 0 ? lastDirection() : drawDirection();
    }

    void shape(LaidPlatform& laid, Vec3 /*start*/, float noteLength) const override {
        const FloatingShape shape = shapeFloatingPlatform(parts_.metrics, noteLength, laid.data.noteIndex);
        // A reference into the laid platform: setting x here moves the stored perfect point into
        // its lane, while z stays as it was laid.
        Vec3& point = *laid.perfectPoint;
        point.x = float(laid.data.lane) * LANE_SPACE;
        laid.isRapid = shape.isRapid;
        laid.platform->setIsRapidPlatform(shape.isRapid);
        laid.platform->setLength(shape.length);
        // The platform is placed by its centre, which the offset shifts away from the note, so the
        // perfect point is passed on separately.
        laid.platform->node().setPosition({point.x, 0, point.z + shape.centreOffset});
        laid.platform->setPerfectPointPositionZ(point.z);
    }

    void jump(int side, BeatActionAccuracy accuracy, float begunAgo) override {
        const LaidPlatform* next = parts_.track.next();
        // At the end of the track there is no next platform, and the touch's side decides even
        // where the track normally does. From lane 1, a direction of -1 leads to lane 0.
        const int direction = next && !playerChoosesSide_ ? next->data.direction : side;
        parts_.player.doJump(parts_.track.current()->data.lane + direction, direction, accuracy, begunAgo);
    }

    void afterLanding(VirtualPlatform& platform, float sinkPower) const override {
        Node& node = platform.node();
        // Ends where it began, so repeated landings do not shift the platform, and takes 0.9 of a
        // jump, so it is over before a jump begun at the same time lands.
        tween::jumpLocal(node, node.localPosition(), sinkPower, 1, 0.9f * parts_.player.jumpingTime);
    }

    // Guides make sense only where the track fixes the side of the next jump.
    bool guidesFirstSteps() const override { return !playerChoosesSide_; }

    Vec3 guideOffset(int nextDirection) const override {
        // Opposite to the coming jump: for a direction of 1 the guide stands at -0.9.
        return {-0.9f * static_cast<float>(nextDirection), 0.76f, 0.1f};
    }

private:
    bool flipsDirection() override { return rng::range(0, 10) < 4; }

    bool playerChoosesSide_;
};

}  // namespace

std::unique_ptr<RollingMode> makeFloatingMode(RollingMode::Parts parts, bool playerChoosesSide) {
    return std::make_unique<FloatingMode>(parts, playerChoosesSide);
}
