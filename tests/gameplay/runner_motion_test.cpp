/*
 * Drives the runner's motion by hand, without a scene or a song, and compares positions with sums
 * worked out from the speed. One test asks where the runner was at a moment between frames, the
 * other takes a corner too early, exactly and too late.
 */
#include "gameplay/rolling/runner_motion.h"

#include "engine/scene/frame.h"
#include "gameplay/rolling/track_rules.h"
#include "support/stage.h"

namespace {

constexpr float SPEED = 2.8f;

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class RunnerMotionStage : public Stage {
protected:
    RunnerMotionStage() {
        motion.attach(root().addChild("Runner"), true);
        motion.setSpeed(SPEED);
    }

    RunnerMotion motion;
};

TEST_F(RunnerMotionStage, ATouchBetweenFramesFindsTheRunnerWhereItWasOnlyWhileItRolls) {
    runFrames(2);
    motion.place({0, 0, 1});
    // The way covered in one second of frame time. It includes the time scale, as the delta handed
    // to roll does.
    const Vec3 along = motion.direction() * (SPEED * frame::timeScale());
    expectNear(motion.positionAt(frame::moment() - frame::STEP / 2), {0, 0, 1});  // it has not rolled yet

    runFrames();
    motion.roll(frame::delta());
    const Vec3 rolled = motion.position();
    expectNear(motion.positionAt(frame::moment()), rolled);
    expectNear(motion.positionAt(frame::moment() - frame::STEP / 2), rolled - along * (frame::STEP / 2));
    // A second back is cut to four steps, so a very old touch cannot throw the runner far back.
    expectNear(motion.positionAt(frame::moment() - 1), rolled - along * (4 * frame::STEP));  // input dates no further

    runFrames(2);  // a pause: no roll in this frame nor the one before
    expectNear(motion.positionAt(frame::moment() - frame::STEP / 2), rolled);
}

TEST_F(RunnerMotionStage, ATurnTakenEarlyOrLateEndsOnTheNewLegWhereTheRunnersTimePutsIt) {
    const Vec3 corner{0, 0, 5};
    const Vec3 heading = getZigZagDirectionFromLane(1);
    for (const float beyondCorner : {-0.3f, 0.f, 0.3f}) {
        SCOPED_TRACE(beyondCorner);
        // The same motion serves all three cases, so the heading of the last turn has to be
        // undone.
        motion.headStraight();
        motion.place({0, 0, corner.z + beyondCorner});
        motion.turn(corner, heading, 0.2f);
        EXPECT_EQ(motion.direction(), heading);
        // 0.25 s in all, longer than the 0.2 given to the turn, so the turn is over. The runner
        // has rolled 0.7 units: begun 0.3 late it stands 1.0 along the new leg, begun 0.3 early
        // 0.4.
        for (int step = 0; step < 5; ++step) motion.roll(0.05f);
        expectNear(motion.position(), corner + heading * (beyondCorner + SPEED * 0.25f));
    }
}

}  // namespace
