// Which of the player's touches make a jump: none while the jump is locked, and of those that come while the character
// is in the air only the last one's side, kept for the landing.
#pragma once

#include <utility>

#include "engine/tween/tween.h"
#include "gameplay/character/touch_receiver.h"

class Touches {
public:
    bool isJumpLocked() const { return lockJump_; }
    /// Until `releaseLockJump`; a release already scheduled still comes.
    void lockJump() { lockJump_ = true; }
    /// Until the release that `schedule` makes of the call it is given; it replaces any release scheduled before.
    template <class Schedule>
    void lockJumpUntil(Schedule schedule) {
        lockJump_ = true;
        lockJumpRelease_.kill();
        lockJumpRelease_ = schedule([this] { releaseLockJump(); });
    }
    void releaseLockJump() { lockJump_ = false; }

    /// A later touch in the same jump takes its place.
    void keep(int side) { nextTouch_ = side; }
    /// The side kept, or `TouchReceiver::NO_TOUCH`; it is kept no longer.
    int takeKept() { return std::exchange(nextTouch_, TouchReceiver::NO_TOUCH); }
    void dropKept() { nextTouch_ = TouchReceiver::NO_TOUCH; }

private:
    bool lockJump_ = false;
    Tween lockJumpRelease_;
    int nextTouch_ = TouchReceiver::NO_TOUCH;
};
