#include "gameplay/character/touch_receiver.h"

#include "core/events.h"
#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"

void TouchReceiver::setEnable(bool isEnabled) {
    if (instance) instance->node().setActive(isEnabled);
}

void TouchReceiver::onCreate() {
    instance = this;
    setEnable(false);
}

void TouchReceiver::physicsUpdate() {
    if (input::wentDown(Key::Left)) TouchScreenSideEvent::Trigger(TOUCH_LEFT, input::keyMoment(Key::Left));
    if (input::wentDown(Key::Right)) TouchScreenSideEvent::Trigger(TOUCH_RIGHT, input::keyMoment(Key::Right));
}

void TouchReceiver::onPointerDown(const PointerEvent& event) {
    const int side = event.screenPosition.x < screen::size().x / 2 ? TOUCH_LEFT : TOUCH_RIGHT;
    TouchScreenSideEvent::Trigger(side, input::pointer().pressMoment);
    TouchScreenPositionEvent::Trigger(Vec3(event.position, 0));
}

TouchReceiver& buildTouchReceiver(Node& parent) {
    Canvas& canvas = ui::canvas(parent, "TouchCanvas", -1);
    return ui::box(canvas.node(), "TouchReceiver").node().add<TouchReceiver>();
}
