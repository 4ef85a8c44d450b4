/*
 * Gives each test the engine in a known state: the log observed from the start, the random seed at
 * 1 and the calendar at noon on a fixed day. Frames run only when asked for, each after outside
 * work has been waited for.
 */
#include "support/stage.h"

#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/loop.h"
#include "engine/scene/calendar.h"
#include "engine/scene/frame.h"
#include "engine/scene/rng.h"
#include "engine/tween/tween.h"
#include "support/pacing.h"

Stage::Stage() {
    Log::observe([this](Log::Level, std::string_view line) { log_.emplace_back(line); });
    rng::seed(1);
    calendar::set(*calendar::parseLocal("2027-03-01T12:00:00"));
}

Stage::~Stage() {
    scenes::destroyAll();
    tween::killAll();
    tween::step();
    prefs::close();
    // The observer holds this, so it is taken off before log_ goes.
    Log::observe({});
}

void Stage::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        waitForOutsideWork();
        loop::runFrame();
    }
}

void Stage::run(float seconds) {
    runFrames(framesIn(seconds));
}

bool Stage::runUntil(const std::function<bool()>& holds, float seconds) {
    // Tested before each frame, so a condition that already holds costs none.
    for (int left = framesIn(seconds); left > 0 && !holds(); --left) runFrames();
    return holds();
}

int Stage::timesLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

bool Stage::logged(std::string_view text) const {
    return std::ranges::any_of(log_, [text](const std::string& line) { return line.find(text) != line.npos; });
}
