/*
 * Sends a side event for an arrow key or a press, with the moment of the input itself rather than
 * that of the frame. A press also sends its position, after its side.
 */
#include "gameplay/character/touch_receiver.h"

#include "core/events.h"
#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/build.h"

void TouchReceiver::setEnable(bool isEnabled) {
    if (instance) instance->node().setActive(isEnabled);
}

void TouchReceiver::onCreate() {
    // Must come first: setEnable() works through the instance and does nothing without one.
    instance = this;
    setEnable(false);
}

void TouchReceiver::physicsUpdate() {
    for (const auto& [key, side] : {std::pair(Key::Left, TOUCH_LEFT), std::pair(Key::Right, TOUCH_RIGHT)}) {
        if (!input::wentDown(key)) continue;
        // Lives until the end of the loop body, so it spans the event's handlers.
        const audio::SoundsAt atThePress(input::keyMoment(key));
        TouchScreenSideEvent::Trigger(side, input::keyMoment(key));
    }
}

void TouchReceiver::onPointerDown(const PointerEvent& event) {
    // A press exactly in the middle counts as right.
    const int side = event.screenPosition.x < screen::size().x / 2 ? TOUCH_LEFT : TOUCH_RIGHT;
    TouchScreenSideEvent::Trigger(side, input::pointer().pressMoment);
    TouchScreenPositionEvent::Trigger(Vec3(event.position, 0));
}

TouchReceiver& buildTouchReceiver(Node& parent) {
    Canvas& canvas = ui::canvas(parent, "TouchCanvas", -1);
    return ui::box(canvas.node(), "TouchReceiver").node().add<TouchReceiver>();
}
