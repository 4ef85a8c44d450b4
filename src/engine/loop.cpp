#include "engine/loop.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/motion.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace loop {
namespace {

bool quitting = false;

// A press hits what the picture showed when it came: the latest picture drawn before it, as far back as the moves of
// the latest frame reach.
void aimPointer() {
    const auto change = input::nextChange(double(frame::count()) / frame::RATE);  // the moment of the next frame
    if (!change) return;
    const motion::Between shown(shareAt(std::min(change->moment, motion::shownMoment())));
    ui::aimPointer(change->position);
}

}  // namespace

void runFrame(const std::function<void()>& draw) {
    aimPointer();
    frame::advance();
    motion::beginFrame();
    input::beginFrame(frame::moment());
    ui::dispatchPointer();
    web::poll();
    if (frame::timeScale() > 0) {
        Lifecycle::run(Lifecycle::PHYSICS_UPDATE);
        physics::step();
    }
    Lifecycle::run(Lifecycle::UPDATE);
    routines::resumeDue();
    tween::step();
    Lifecycle::run(Lifecycle::LATE_UPDATE);
    Canvas::layOutAll();
    if (draw) draw();
    routines::resumeAtEndOfFrame();
    Lifecycle::freeDestroyed();
    scenes::finishLoading();
    audio::step();
    prefs::commit();
}

float shareAt(double clock) {
    return float(std::clamp((clock - frame::moment()) * frame::RATE + 1, 0.0, 1.0));
}

void quit() {
    quitting = true;
}

bool isQuitting() {
    return quitting;
}

}  // namespace loop
