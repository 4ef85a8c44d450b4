/*
 * Runs the game from lines of text and answers in JSON. A line is split into words by Arguments,
 * its first word picks a registered command, and the command steps the game through runFrames,
 * run, runUntil or refresh. Before each frame prepareFrame waits for outside work and lets the
 * registered actors act. With a refresh rate set, a display clock apart from the frame clock
 * decides which frames are due and which moment between two frames is drawn.
 */
#include "driver/driver.h"

#include <charconv>

#include "engine/loop.h"
#include "engine/scene/frame.h"
#include "engine/scene/motion.h"
#include "platform/telemetry.h"
#include "support/pacing.h"

namespace {

// Takes the word only as a whole, so "12x" is no number. The bound also turns away infinity and
// NaN, and keeps results within what callers can cast to int.
std::optional<double> numberIn(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    return whole && std::abs(value) < 1e7 ? std::optional(value) : std::nullopt;
}

}  // namespace

bool Arguments::isNumberNext() const {
    // Works on a copy, so nothing is consumed. The check for emptiness comes first because word
    // throws when nothing is left.
    return !isEmpty() && numberIn(Arguments(rest_).word());
}

std::string Arguments::word() {
    const std::string all = rest();
    const size_t end = std::min(all.find(' '), all.size());
    // rest has emptied the member, so what follows the word is put back: "tap 10 20" gives "tap"
    // and leaves " 10 20".
    rest_ = all.substr(end);
    return all.substr(0, end);
}

double Arguments::number() {
    const std::string text = word();
    if (const auto value = numberIn(text)) return *value;
    throw CommandError("not a number: " + text);
}

std::string Arguments::rest() {
    if (isEmpty()) throw CommandError("an argument is missing");
    const size_t start = rest_.find_first_not_of(' ');
    return std::exchange(rest_, {}).substr(start);
}

Answer Driver::execute(const std::string& line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.word();
        const auto command = commands_.find(name);
        if (command == commands_.end()) throw CommandError("unknown command: " + name);
        Answer answer{{"ok", true}};
        // A command without fields returns null, which is no object, and the answer is then just
        // ok.
        if (const Answer fields = command->second(arguments); fields.is_object()) answer.update(fields);
        telemetry::flush();  // so that whoever reads the answer finds the analytics of the command in their file
        return answer;
    } catch (const CommandError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Answer Driver::state() const {
    Answer fields = Answer::object();
    for (const auto& describe : describers_) describe(fields);
    return fields;
}

void Driver::prepareFrame() {
    waitForOutsideWork();
    for (const auto& act : actors_) act();
}

// Frames that other commands ran take the display's clock along, so a refresh never shows the past.
double Driver::refresh(const std::function<void()>& runFrame, const std::function<void()>& draw) {
    // Needs a refresh rate above zero: without one the period is infinite, and the loop below
    // would run until the game quits.
    displayClock_ = std::max(displayClock_ + 1 / refreshRate_, frame::moment() - frame::STEP);
    while (frame::moment() < displayClock_ && !loop::isQuitting()) {
        prepareFrame();
        runFrame();
    }
    shownShare_ = loop::shareAt(displayClock_);
    const motion::Between shown(shownShare_);
    draw();
    // A share of 1 shows the latest frame and 0 the one before: with a share of 0.25 the picture
    // is three quarters of a step behind the frame clock.
    const double shownTime = frame::moment() - (1 - double(shownShare_)) * frame::STEP;
    return displayClock_ - shownTime;
}

void Driver::redrawLatestRefresh(const std::function<void()>& draw) const {
    const motion::Between shown(hasDisplay() ? shownShare_ : 1);
    draw();
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count && !loop::isQuitting(); ++i) {
        prepareFrame();
        loop::runFrame();
    }
}

void Driver::run(double seconds) {
    runFrames(framesIn(seconds));
}

bool Driver::runUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is checked before each frame and once after the last, so zero seconds still
    // means one check.
    for (int left = framesIn(seconds); left > 0; --left) {
        if (holds()) return true;
        runFrames();
    }
    return holds();
}
