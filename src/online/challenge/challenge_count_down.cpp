/*
 * Shows the time left about once a second and, if triggerEvent is set, raises events near the end
 * and at it. A start ticks straight from the cached end when that lies ahead; otherwise it asks
 * the backend, and onTimeLeft caches the answer before ticking. Each stop changes turn_, so an
 * answer to an earlier start cannot set off a second countdown.
 */
#include "online/challenge/challenge_count_down.h"

#include "core/events.h"
#include "engine/io/log.h"
#include "engine/scene/frame.h"
#include "online/challenge/challenge_helper.h"
#include "online/parse_client.h"

namespace {

constexpr std::int64_t FIVE_MINUTES = 300;

}  // namespace

void ChallengeCountDown::raise(auto event) const {
    if (triggerEvent) EventManager::TriggerEvent(event);
}

void ChallengeCountDown::startCountDown() {
    stopCountDown();
    const std::int64_t remaining = ChallengeHelper::getRemainingTimeSeconds();
    if (remaining > 0) {
        startRoutine(tick(remaining));
    } else {
        startRoutine(askTimeLeft());
    }
}

void ChallengeCountDown::stopCountDown() {
    stopRoutines();
    ++turn_;
}

Routine ChallengeCountDown::askTimeLeft() {
    co_await seconds(1);
    ParseClient::getChallengeTimeLeft([self = Ref(*this), turn = turn_](std::optional<ChallengeTimeLeft> answer) {
        if (answer && self && self->turn_ == turn) self->onTimeLeft(*answer);
    });
}

void ChallengeCountDown::onTimeLeft(const ChallengeTimeLeft& answer) {
    // Whole seconds are kept, so 90500 ms becomes 90.
    ChallengeHelper::cacheRemainingTimeSeconds(std::max<std::int64_t>(answer.timeLeft / 1000, 0));
    if (answer.timeLeft <= 0) return raise(ChallengeDisabledEvent{});
    Log::debug("getChallengeRemainingTime: timeMs = {}", answer.timeLeft);
    startRoutine(tick(answer.timeLeft / 1000));
}

Routine ChallengeCountDown::tick(std::int64_t secondsLeft) {
    const double start = frame::unscaledTime();
    bool calledEvent5Mins = false;
    for (std::int64_t remaining = secondsLeft; remaining >= 0;) {
        // Reckoned from the start time, so late wake-ups do not add up.
        remaining = secondsLeft - static_cast<std::int64_t>(frame::unscaledTime() - start);
        // Starting with 120 seconds left raises the warning at once.
        if (remaining >= 1 && remaining <= FIVE_MINUTES && !calledEvent5Mins) {
            calledEvent5Mins = true;
            raise(ChallengeEndingEvent{ChallengeEndingEventType::Remain5Min});
        }
        if (textCountDown) textCountDown(ChallengeHelper::exchangeSecondsToMinutes(remaining));
        co_await seconds(1);
    }
    // A remaining 0 still passes the loop's test, so one more pass shows zero before this is
    // reached.
    raise(ChallengeEndingEvent{ChallengeEndingEventType::Ended});
}
