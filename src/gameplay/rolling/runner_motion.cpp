/*
 * Keeps the runner's place as a double-precision sum and copies it to the scene node, which attach
 * must have set first. Each roll adds a step and notes the frame's moment, from which positionAt
 * reckons places between frames. A turn changes the heading at once but leaves its correction for
 * later rolls to pay out.
 */
#include "gameplay/rolling/runner_motion.h"

#include <algorithm>

#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

void RunnerMotion::attach(Node& runner, bool isPathTurning) {
    node_ = &runner;
    isPathTurning_ = isPathTurning;
}

Vec3 RunnerMotion::position() const {
    return node_->position();
}

void RunnerMotion::place(glm::dvec3 position) {
    moveTo(position);
    node_->cutMotion();
}

void RunnerMotion::moveTo(glm::dvec3 position) {
    position_ = position;
    node_->setPosition(position);
}

void RunnerMotion::headStraight() {
    direction_ = {0, 0, 1};
    turnCorrectionTime_ = 0;
}

void RunnerMotion::roll(float seconds) {
    // With 0.01 seconds of correction left in a 0.016 second frame, only 0.01 is applied, so the
    // runner stops exactly on the path.
    const float correctionTime = std::min(turnCorrectionTime_, seconds);
    turnCorrectionTime_ -= correctionTime;
    moveTo(position_ + glm::dvec3(direction_ * speed_ * seconds) + glm::dvec3(turnCorrection_ * correctionTime));
    moment_ = frame::moment();
    movedInFrame_ = frame::count();
}

void RunnerMotion::turn(Vec3 corner, Vec3 heading, float seconds) {
    const Vec3 runner(position_);
    // The distance past the corner along the old heading is carried over to the new one; a turn
    // 0.5 units early gives -0.5, a point before the corner. `seconds` must be above 0, as it
    // divides the gap.
    const Vec3 onPath = corner + heading * glm::dot(runner - corner, direction_);
    turnCorrectionTime_ = seconds;
    turnCorrection_ = (onPath - runner) / turnCorrectionTime_;
    direction_ = heading;
}

bool RunnerMotion::isRolling() const {
    return movedInFrame_ >= frame::count() - 1;
}

Vec3 RunnerMotion::positionAt(double moment) const {
    using input::OLDEST_MOMENT;
    const double since = isRolling() ? std::clamp(moment - moment_, -OLDEST_MOMENT, OLDEST_MOMENT) : 0;
    return position() + direction_ * (speed_ * float(since) * frame::timeScale());
}

float RunnerMotion::secondsTo(Vec3 point) const {
    const float distance = isPathTurning_ ? glm::distance(position(), point) : point.z - position().z;
    return distance / speed_;
}
