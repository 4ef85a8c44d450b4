// Pictures between two frames. The rules step 1/60 s at a time, and a display refreshes at its own rate: what moved
// in the latest frame is shown part of the way from where the frame before left it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/frame.h"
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

/// `frame::unscaledTime` as the picture being drawn shows it: part of the way from the frame before the latest. What
/// moves by time alone, like a spinner, reads it as it draws, and so turns at every refresh.
double shownUnscaledTime();

/// For `Shown`; other kinds bring their own `mix`.
inline float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

/// A value that the pictures between frames show part of the way from what the frame before left, as they show poses:
/// a colour, an alpha, the bend of the world. The rules read and set it as a plain value; read while a picture is
/// drawn, it is that picture's. A change is a move unless `cut`.
template <class T>
class Shown {
public:
    Shown(T value = T()) : value_(value) {}
    Shown(const Shown& other) : value_(other.value_) {}
    Shown& operator=(const Shown& other) { return *this = other.value_; }
    Shown& operator=(T value) {
        note();
        value_ = value;
        return *this;
    }

    /// As the rules left it.
    const T& value() const { return value_; }
    /// As the picture being drawn shows it; at once when `leap` (its owner was switched on, say).
    T shown(bool leap = false) const {
        const bool between = share() < 1 && changedIn_ == frame::count() && !cut_ && !leap;
        return between ? mix(before_, value_, share()) : value_;
    }
    operator T() const { return shown(); }

    /// The latest change was a leap: the pictures before the next frame show it at once.
    void cut() {
        note();
        cut_ = true;
    }

private:
    void note() {
        if (changedIn_ == frame::count()) return;
        before_ = value_;
        changedIn_ = frame::count();
        cut_ = false;
    }

    T value_;
    T before_{};
    int64_t changedIn_ = -1;
    bool cut_ = false;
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
