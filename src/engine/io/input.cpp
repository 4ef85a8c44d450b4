#include "engine/io/input.h"

#include <bitset>
#include <vector>

namespace input {
namespace {

struct PointerReport {
    enum class Kind { Move, Press, Release };
    Kind kind;
    Vec2 position;
};

struct Capture {
    Tracked::Life owner;
    std::function<void()> onBack;
};

Pointer state;
std::vector<PointerReport> reports;
float reportedWheel = 0;
std::bitset<3> keys;
std::bitset<3> reportedKeys;
std::vector<Capture> captures;

void divertCapturedKeys() {
    std::erase_if(captures, [](const Capture& capture) { return capture.owner.isOver(); });
    if (captures.empty() || !std::exchange(keys, {})[size_t(Key::Back)]) return;
    const auto onBack = captures.back().onBack;  // a copy, as it may capture again
    onBack();
}

}  // namespace

const Pointer& pointer() {
    return state;
}

bool wentDown(Key key) {
    return keys[size_t(key)];
}

void captureKeys(const Tracked& owner, std::function<void()> onBack) {
    captures.push_back({owner.life(), std::move(onBack)});
}

void reportMove(Vec2 position) {
    reports.push_back({PointerReport::Kind::Move, position});
}

void reportPress(Vec2 position) {
    reports.push_back({PointerReport::Kind::Press, position});
}

void reportRelease(Vec2 position) {
    reports.push_back({PointerReport::Kind::Release, position});
}

void reportWheel(float notches) {
    reportedWheel += notches;
}

void reportKey(Key key) {
    reportedKeys.set(size_t(key));
}

// A frame takes reports up to the first press or release, so that a click shorter than a frame is still both.
void beginFrame() {
    keys = std::exchange(reportedKeys, {});
    divertCapturedKeys();
    state.wheel = std::exchange(reportedWheel, 0);
    state.wentDown = state.wentUp = false;
    auto report = reports.begin();
    for (; report != reports.end() && !state.wentDown && !state.wentUp; ++report) {
        state.position = report->position;
        state.wentDown = report->kind == PointerReport::Kind::Press && !state.isDown;
        state.wentUp = report->kind == PointerReport::Kind::Release && state.isDown;
        if (state.wentDown || state.wentUp) state.isDown = state.wentDown;
    }
    reports.erase(reports.begin(), report);
}

}  // namespace input
