#include "engine/io/input.h"

#include <array>
#include <bitset>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/frame.h"

namespace input {
namespace {

struct PointerReport {
    enum class Kind { Move, Press, Release };
    Kind kind;
    Vec2 position;
    double moment;
};

struct KeyReport {
    Key key;
    double moment;
};

struct Capture {
    Tracked::Life owner;
    std::function<void()> onBack;
};

Pointer state;
std::vector<PointerReport> reports;
float reportedWheel = 0;
std::bitset<3> keys;
std::array<double, 3> keyMoments{};
std::vector<KeyReport> keyReports;
std::vector<Capture> captures;

// Unknown, a moment is that of the frame before, where everything stands while the frame handles it. A touch from
// long ago, before a stall, is judged as if it had come a little before this frame.

// Moments are sums of many frames in double precision: what is a microsecond late counts as in time.
constexpr double SAME_MOMENT = 1e-6;

bool isDue(double reported, double frameMoment) {
    return reported <= frameMoment + SAME_MOMENT;
}

double momentFor(double reported, double frameMoment) {
    if (reported == AT_ONCE) return frameMoment - frame::STEP;
    return std::clamp(reported, frameMoment - OLDEST_MOMENT, frameMoment);
}

void divertCapturedKeys() {
    std::erase_if(captures, [](const Capture& capture) { return capture.owner.isOver(); });
    if (captures.empty() || !std::exchange(keys, {})[size_t(Key::Back)]) return;
    const auto onBack = captures.back().onBack;  // a copy, as it may capture again
    const audio::SoundsAt atThePress(keyMoments[size_t(Key::Back)]);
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

double keyMoment(Key key) {
    return keyMoments[size_t(key)];
}

void reportMove(Vec2 position, double moment) {
    reports.push_back({PointerReport::Kind::Move, position, moment});
}

void reportPress(Vec2 position, double moment) {
    reports.push_back({PointerReport::Kind::Press, position, moment});
}

void reportRelease(Vec2 position, double moment) {
    reports.push_back({PointerReport::Kind::Release, position, moment});
}

void reportWheel(float notches) {
    reportedWheel += notches;
}

void reportKey(Key key, double moment) {
    keyReports.push_back({key, moment});
}

// A frame takes reports up to the first press or release, so that a click shorter than a frame is still both, and
// none from after its moment: frames that catch up each handle what happened in their own time.
void beginFrame(double frameMoment) {
    keys = {};
    std::erase_if(keyReports, [&](const KeyReport& report) {
        if (!isDue(report.moment, frameMoment)) return false;
        keys.set(size_t(report.key));
        keyMoments[size_t(report.key)] = momentFor(report.moment, frameMoment);
        return true;
    });
    divertCapturedKeys();
    state.wheel = std::exchange(reportedWheel, 0);
    state.wentDown = state.wentUp = false;
    auto report = reports.begin();
    for (; report != reports.end() && !state.wentDown && !state.wentUp && isDue(report->moment, frameMoment);
         ++report) {
        state.position = report->position;
        if (report->kind == PointerReport::Kind::Press && state.isDown) {
            // The release of the press before never came: the window system may keep it from a window that lost the
            // pointer meanwhile. It ends here, and this press begins in the next frame, as a press of its own.
            state.wentUp = true;
            state.releaseMoment = momentFor(report->moment, frameMoment);
            state.isDown = false;
            break;
        }
        state.wentDown = report->kind == PointerReport::Kind::Press && !state.isDown;
        if (state.wentDown) state.pressMoment = momentFor(report->moment, frameMoment);
        state.wentUp = report->kind == PointerReport::Kind::Release && state.isDown;
        if (state.wentUp) state.releaseMoment = momentFor(report->moment, frameMoment);
        if (state.wentDown || state.wentUp) state.isDown = state.wentDown;
    }
    reports.erase(reports.begin(), report);
}

std::optional<Change> nextChange(double frameMoment) {
    for (const PointerReport& report : reports) {
        if (!isDue(report.moment, frameMoment)) break;
        if (report.kind == PointerReport::Kind::Move) continue;
        // A release while up changes nothing; a press while down ends the press before (see beginFrame).
        if (report.kind == PointerReport::Kind::Press || state.isDown) {
            return Change{report.position, momentFor(report.moment, frameMoment)};
        }
    }
    return std::nullopt;
}

}  // namespace input
