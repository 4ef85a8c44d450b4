#include "gameplay/hop/hop_laps.h"

#include <algorithm>
#include <utility>

#include "core/game_setting.h"

namespace {

constexpr int SPEED_UP_PLATFORM = GameSetting::UP_SPEED_SCORE - 1;

}  // namespace

int HopLaps::beatLastLeft() const {
    return leg_ == Leg::BetweenLaps ? noteCount_ - 1 : std::max(currentJumpNote_ - 1, 0);
}

bool HopLaps::takeOff() {
    beatLastHeadedFor_ = currentJumpNote_ + 1;
    currentJumpNote_ = beatLastHeadedFor_ % noteCount_;
    legBeforeTakeOff_ = std::exchange(leg_, currentJumpNote_ == 0 ? Leg::BetweenLaps : Leg::WithinLap);
    const bool wraps = legBeforeTakeOff_ == Leg::BetweenLaps;
    if (wraps) {
        ++wraps_;
        ++endlessMode_;
        startClock(0);
    }
    return wraps;
}

void HopLaps::giveBack() {
    if (leg_ == Leg::BetweenLaps) {  // into beat 0, before the next lap has begun
        currentJumpNote_ = noteCount_ - 1;
        leg_ = legBeforeTakeOff_;
    } else {
        currentJumpNote_ = std::max(currentJumpNote_ - 1, 0);
    }
}

void HopLaps::restOnLastLeft() {
    currentJumpNote_ = beatLastLeft();
    leg_ = Leg::Resting;
    firstLaid_ = wraps_ * noteCount_ + currentJumpNote_;
}

void HopLaps::startClock(double flown) {
    trustTime_ = 0;
    flownTime_ = flown;
}

float HopLaps::timeLeft(float jumpTime) const {
    return static_cast<float>(trustTime_ + jumpTime - std::max(flownTime_, 0.0));
}

int HopLaps::layNext() {
    if (++lastLaid_ == SPEED_UP_PLATFORM) isSpeedUpDue_ = true;
    return lastLaid_;
}

bool HopLaps::takeSpeedUpDue() {
    return std::exchange(isSpeedUpDue_, false);
}
