#include "engine/loop.h"

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace loop {
namespace {

bool quitting = false;

}  // namespace

void runFrame(const std::function<void()>& draw) {
    frame::advance();
    input::beginFrame();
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

void quit() {
    quitting = true;
}

bool isQuitting() {
    return quitting;
}

}  // namespace loop
