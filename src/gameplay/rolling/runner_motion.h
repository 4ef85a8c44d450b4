// Where the runner is, where it heads and how fast, and the moment on the frame clock that its position stands for.
#pragma once

#include <cstdint>

#include "engine/scene/math.h"

class Node;

class RunnerMotion {
public:
    /// `runner` carries the character; `isPathTurning` in the zigzag mode, where distances ahead are straight lines.
    void attach(Node& runner, bool isPathTurning);

    /// As the runner's node has it.
    Vec3 position() const;
    /// The sum of the steps, which the node's position rounds: in single precision a long run would drift from its
    /// music.
    glm::dvec3 exactPosition() const { return position_; }
    Vec3 direction() const { return direction_; }
    /// Units a second, of the lap being played.
    float speed() const { return speed_; }

    /// By a leap, which the pictures show at once, camera and all.
    void place(glm::dvec3 position);
    void setSpeed(float speed) { speed_ = speed; }
    /// Along z, with no turn being corrected: the start of every run and every continue.
    void headStraight();
    /// One frame of `seconds`, straight on at its speed, and a share of any turn's correction. The position then
    /// stands for this frame's moment.
    void roll(float seconds);
    /// A zigzag turn taken at `corner` onto `heading`. Taken early it cuts the corner and taken late it overshoots,
    /// which would part the runner from the music for the rest of the lap: over `seconds`, the runner is drawn over to
    /// where its time puts it on the new leg.
    void turn(Vec3 corner, Vec3 heading, float seconds);

    /// It rolled in this frame or the one before; it stands while the run is paused or waits for a touch.
    bool isRolling() const;
    /// Where it was, or will be, at `moment` on the frame clock: between frames it moves straight on at its speed, and
    /// while it stands it is where it was.
    Vec3 positionAt(double moment) const;
    /// To `point` ahead at the present speed.
    float secondsTo(Vec3 point) const;

private:
    void moveTo(glm::dvec3 position);

    Node* node_ = nullptr;
    bool isPathTurning_ = false;

    glm::dvec3 position_{0};
    double moment_ = 0;  // that the position stands for
    int64_t movedInFrame_ = -1;
    Vec3 direction_{0, 0, 1};
    float speed_ = 0;
    Vec3 turnCorrection_{0};  // in units a second, while a turn draws the runner onto the new leg
    float turnCorrectionTime_ = 0;
};
