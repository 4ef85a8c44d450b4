// Pictures between two frames. The rules step 1/60 s at a time, and a display refreshes at its own rate: what moved
// in the latest frame is shown part of the way from where the frame before left it.
#pragma once

#include <vector>

#include "engine/scene/math.h"

class Node;

namespace motion {

/// Where the picture being drawn falls between the frame before the latest (0) and the latest (1).
float share();

/// While one lives, every node that moved in the latest frame stands `share` of the way along its move. A node that
/// was made, switched on or moved to another parent in that frame stands where it is: that was a cut, not a move.
class Between {
public:
    explicit Between(float share);
    ~Between();
    Between(const Between&) = delete;
    Between& operator=(const Between&) = delete;
};

/// Forgets the moves of the frame before. The loop's to call as a frame begins.
void beginFrame();

/// The moment that the picture on screen shows, on the frame clock; the window's loop notes each that it draws. Until
/// then, infinitely late: every picture shows the latest frame.
void noteShown(double moment);
double shownMoment();

// What `Node` reports.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Vec2 origin;
};
/// Returns the node's place in the list of the moved.
size_t noteMoved(Node& node);
void forget(size_t place);

}  // namespace motion
