/*
 * Counts platforms through all laps and derives beat and lap from the count by remainder and
 * division. The ball's moves change one count and its leg, laying changes another, and two running
 * times tell how long the next flight may last.
 */
#include "gameplay/hop/hop_laps.h"

#include <algorithm>
#include <utility>

#include "core/game_setting.h"

namespace {

constexpr int SPEED_UP_PLATFORM = GameSetting::UP_SPEED_SCORE - 1;

}  // namespace

int HopLaps::beatLastLeft() const {
    return leg_ == Leg::BetweenLaps ? noteCount_ - 1 : std::max(currentJumpNote() - 1, 0);
}

bool HopLaps::takeOff() {
    beatLastHeadedFor_ = currentJumpNote() + 1;
    ++headedFor_;
    // Reads the count just raised. With 10 notes, leaving beat 9 heads for platform 10, beat 0,
    // between laps; the take-off after that is the wrap.
    legBeforeTakeOff_ = std::exchange(leg_, currentJumpNote() == 0 ? Leg::BetweenLaps : Leg::WithinLap);
    const bool wraps = legBeforeTakeOff_ == Leg::BetweenLaps;
    if (wraps) {
        ++endlessMode_;
        startClock(0);
    }
    return wraps;
}

void HopLaps::giveBack() {
    if (leg_ == Leg::BetweenLaps) {  // into beat 0, before the next lap has begun
        --headedFor_;
        leg_ = legBeforeTakeOff_;
    } else if (currentJumpNote() > 0) {  // beat 0 of a lap that has begun stays where it is
        --headedFor_;
    }
}

void HopLaps::restOnLastLeft() {
    firstLaid_ = wraps() * noteCount_ + beatLastLeft();
    headedFor_ = firstLaid_;
    // Reset last, since both wraps and beatLastLeft read the leg above.
    leg_ = Leg::Resting;
}

void HopLaps::startClock(double flown) {
    trustTime_ = 0;
    flownTime_ = flown;
}

float HopLaps::timeLeft(float jumpTime) const {
    // A late landing shortens the next flight: due at 12, landed at 12.1, a jump of 0.5 has 0.4
    // left.
    return static_cast<float>(trustTime_ + jumpTime - std::max(flownTime_, 0.0));
}

int HopLaps::layNext() {
    if (++lastLaid_ == SPEED_UP_PLATFORM) isSpeedUpDue_ = true;
    furthestLaid_ = std::max(furthestLaid_, lastLaid_);
    return lastLaid_;
}

bool HopLaps::beginsLap(int platform) const {
    return platform > GameSetting::TILE_TOTAL && platform % noteCount_ == 0;
}

int HopLaps::lapOfLastGate() const {
    const int gate = furthestLaid_ - furthestLaid_ % noteCount_;  // the first of the furthest lap laid
    return beginsLap(gate) ? gate / noteCount_ + 1 : 1;
}

bool HopLaps::takeSpeedUpDue() {
    return std::exchange(isSpeedUpDue_, false);
}
