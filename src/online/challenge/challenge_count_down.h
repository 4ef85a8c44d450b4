// Counts down to the end of the running season, whenever it is enabled. Asks the backend when it knows no end.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/io/translation.h"
#include "engine/scene/component.h"
#include "online/challenge/challenge_data.h"

class ChallengeCountDown : public Component {
public:
    bool triggerEvent = false;  // whether it raises ChallengeEndingEvent and ChallengeDisabledEvent
    // Where the time left is shown; it may be empty.
    std::function<void(const Text& timeLeft)> textCountDown;

    void startCountDown();
    // Also ignores an answer that is still on its way.
    void stopCountDown();

    void onEnable() override { startCountDown(); }
    void onDisable() override { stopCountDown(); }

private:
    Routine askTimeLeft();
    void onTimeLeft(const ChallengeTimeLeft& answer);
    Routine tick(std::int64_t secondsLeft);
    void raise(auto event) const;

    unsigned turn_ = 0;  // counts stops, so that an answer can be matched to the start that asked for it
};
