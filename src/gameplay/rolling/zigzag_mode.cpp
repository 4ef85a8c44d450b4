// The zigzag mode: a path of legs that turns at each note, from the middle lane out to a side and back, and a camera
// that follows the runner round the turns and now and then swings round.
#include <algorithm>

#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/rng.h"
#include "gameplay/character/rolling_player.h"
#include "gameplay/rolling/rolling_mode.h"
#include "gameplay/track/completion_gate.h"
#include "gameplay/track/virtual_platform.h"

namespace {

/// The path runs straight on only between two gaps longer than this.
constexpr float DASH_MIN_PLATFORM_LENGTH_SEC = 0.6f;

// Each platform's data holds the lane of its leg and the lane that the next leg takes. Directions
// are the difference of the two: from lane 0 to -1 is -1, from -1 back to 0 is 1, and a leg that
// goes straight on gives 0.
class ZigZagMode final : public RollingMode {
public:
    using RollingMode::RollingMode;

    bool turnsPath() const override { return true; }
    int wrapDirection(const PlatformData& last) override { return last.nextLane - last.lane; }

    int chooseDirection(int /*noteIndex*/, float /*noteLength*/) override {
        const PlatformData& last = parts_.track.last()->data;
        return last.nextLane - last.lane;
    }

    void planNextLane(PlatformData& data) const override {
        const int note = data.noteIndex;
        const NoteTimes& notes = parts_.notes;
        const auto hasRoomForDash = [&] {
            if (note == notes.count() - 1) return true;
            // Both gaps around the note must be long enough, so the shorter one decides: 0.9 s
            // before and 0.5 s after leave no room for going straight on.
            const float shorterGap =
                std::min(notes.secondsBetween(note - 1, note), notes.secondsBetween(note, note + 1));
            return shorterGap > DASH_MIN_PLATFORM_LENGTH_SEC;
        };
        // Notes 0 to 3 always turn. The test for the note comes first, so the gap before it is
        // measured only where an earlier note exists.
        if (note >= 4 && rng::range(0, 10) < 2 && hasRoomForDash()) {
            data.nextLane = data.lane;
        } else {
            // The middle leads out to a random side and a side leads back to the middle, so a turn
            // never crosses from one side to the other.
            data.nextLane = data.lane == 0 ? rng::sign() : 0;
        }
    }

    Vec3 legHeading(int lane) const override { return getZigZagDirectionFromLane(lane); }

    void shape(LaidPlatform& laid, Vec3 start, float noteLength) const override {
        laid.platform->node().setPosition(start);
        laid.platform->shapeZigZagLeg(noteLength);
        laid.platform->setPerfectPointPosition(*laid.perfectPoint);
    }

    Vec3 pickUpPosition(const VirtualPlatform& platform) const override {
        const Vec3 middle = platform.fillTransfrom->position();
        return {middle.x, 0, middle.z};
    }

    Vec3 lastStarPosition(const VirtualPlatform& wrap, int /*lastDirection*/) const override {
        return wrap.node().position() + getZigZagDirectionFromLane(wrap.platformData.lane) * LAST_STAR_DISTANCE;
    }

    void placeGate(CompletionGate& gate, const VirtualPlatform& wrap, float distance) const override {
        const int lane = wrap.platformData.lane;
        gate.node().setPosition(wrap.node().position() + getZigZagDirectionFromLane(lane) * distance);
        // Lane 0 leaves the gate square to z, and the two sides turn it by the same angle in
        // opposite senses.
        gate.node().setLocalAngles({0, float(lane) * ZIGZAG_LANE_YAW, 0});
    }

    // With the time still at its initial 0, the first jump with enough room ahead would already
    // swing the camera.
    void start() override { postponeCameraTurn(); }
    void followRunner() override { parts_.player.setCamFollowPlayer(); }
    float judgedOffset(Vec3 offset) const override { return std::max(offset.x, offset.z); }

    void jump(int /*side*/, BeatActionAccuracy accuracy, float begunAgo) override {
        const LaidPlatform& current = *parts_.track.current();
        const PlatformData& data = current.data;
        RollingPlayer& player = parts_.player;
        player.doJumpZigZag(data.nextLane, data.nextLane - data.lane, accuracy, begunAgo);
        // The leg being left has the heading of data.lane, so the runner must be given that of
        // nextLane.
        parts_.runner.turn(*current.perfectPoint, getZigZagDirectionFromLane(data.nextLane), player.jumpingTime);
        checkToRotateCamera();
    }

    Vec3 guideOffset(int nextDirection) const override {
        // A path that goes straight on has no side of its own, and its guide stands at +1.35 like
        // that of a turn to 1.
        return {1.35f * (nextDirection == 0 ? 1 : static_cast<float>(nextDirection)), 0, 0};
    }

private:
    // The camera turns now and then, where the next notes leave time to take it in.
    void checkToRotateCamera() {
        // A jump that fails one of these tests leaves the due time as it is, so the turn stays due
        // and the next jump tries again.
        if (frame::time() <= timeToRotateCamera_) return;
        const int note = parts_.track.note();
        // Keeps note + 3 within the song: of 100 notes, 96 is the last that may turn the camera,
        // and it looks ahead to 99.
        if (note < 1 || note >= parts_.notes.count() - 3) return;
        const float span = parts_.notes.secondsBetween(note, note + 3);
        if (span <= 1.8f) return;
        postponeCameraTurn();
        // The swing takes nine tenths of the span and at most 3 s: a span of 2 s gives 1.8 s, one
        // of 4 s gives 3 s. The division turns seconds into a multiple of the initial jumping
        // time.
        parts_.player.rotateCameraZigZag(std::min(3.0f, 0.9f * span) / RollingPlayer::INIT_JUMPING_TIME);
    }

    void postponeCameraTurn() { timeToRotateCamera_ = frame::time() + rng::range(12, 30); }

    double timeToRotateCamera_ = 0;
};

}  // namespace

// The class is local to this file, so other code makes the mode here and knows it only as a
// RollingMode.
std::unique_ptr<RollingMode> makeZigZagMode(RollingMode::Parts parts) {
    return std::make_unique<ZigZagMode>(parts);
}
