/*
 * Turns the pointer's state into calls on the handlers of nodes. `dispatchPointer` first brings
 * the event's position and delta up to date, then runs one step of the press: its start, its hold
 * or its release. The start walks the canvases for the topmost box and climbs from its node to a
 * handler that agrees; the nodes found stay in the one shared `gesture`, on which the later steps
 * work. `aimPointer`, called before the frame, fixes what its press or release hits.
 */
#include "engine/ui/pointer.h"

#include <ranges>

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/walk.h"

namespace ui {
namespace {

constexpr float DRAG_THRESHOLD = 14;  // canvas units

// From a press to its release.
struct Gesture {
    // Set even when a handler swallows the press, since a drag starts its search here and not at
    // `pressed`.
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> dragged;
    // Cleared by the first attempt at a drag, taken or refused, so handlers are asked about it at
    // most once in a press.
    bool mayBecomeDrag = false;
    PointerEvent event;
};

Gesture gesture;

// What a press or release of the next frame hits, found on the poses that were shown.
struct Aim {
    Vec2 point{0};
    Ref<Node> under;
    // An aim counts in this one frame only; in any other, `aimedAt` searches afresh.
    int64_t frame = -1;
};

Aim aim;

bool stopsPointerAt(Box& box, Vec2 point) {
    bool stops = box.layout().solid;
    // Every enabled handler has to cover the point. A solid box without handlers stops presses on
    // its whole rectangle, but a solid one whose handler does not cover the point lets them
    // through.
    bool covered = true;
    forEachEnabled<PointerHandler>(box.node(), [&](PointerHandler& handler) {
        stops = true;
        covered = covered && handler.covers(point);
    });
    return stops && covered;
}

bool takesInput(const Node* node) {
    if (!node || !node->isActive()) return false;
    // A group anywhere above the node can refuse, so the climb goes on to the root.
    for (; node; node = node->parent()) {
        const auto* group = node->get<CanvasGroup>();
        if (group && (!group->interactable || group->isAppearing())) return false;
    }
    return true;
}

// The nearest node from `start` up with a handler that says yes.
template <class Ask>
Node* bubble(Node* start, Ask ask) {
    // Asking this of `start` alone is enough, as `takesInput` has already looked at every group
    // above it.
    for (Node* node = takesInput(start) ? start : nullptr; node; node = node->parent()) {
        bool accepted = false;
        // After the first yes the node's other handlers are not asked, which matters because
        // `swallowsPress` and `onWheel` act as they answer.
        forEachEnabled<PointerHandler>(*node, [&](PointerHandler& handler) { accepted = accepted || ask(handler); });
        if (accepted) return node;
    }
    return nullptr;
}

Node* nodeAt(Vec2 screenPoint) {
    Box* box = boxAt(screenPoint);
    return box ? &box->node() : nullptr;
}

Node* aimedAt(Vec2 screenPoint) {
    if (aim.frame == frame::count() && aim.point == screenPoint) return aim.under.get();
    return nodeAt(screenPoint);
}

void send(Ref<Node> node, void (PointerHandler::*call)(const PointerEvent&)) {
    if (!node || !node->isActive()) return;
    forEachEnabled<PointerHandler>(*node, [&](PointerHandler& handler) { (handler.*call)(gesture.event); });
}

void press() {
    gesture.event.pressPosition = gesture.event.position;
    gesture.event.delta = Vec2(0);
    gesture.event.heldFor = 0;
    gesture.hit = aimedAt(gesture.event.screenPosition);
    gesture.mayBecomeDrag = true;
    // A swallowed press leaves `pressed` empty, so neither a down nor a click follows, yet it may
    // still become a drag.
    if (bubble(gesture.hit.get(), std::mem_fn(&PointerHandler::swallowsPress))) return;
    gesture.pressed = bubble(gesture.hit.get(), std::mem_fn(&PointerHandler::takesPress));
    send(gesture.pressed, &PointerHandler::onPointerDown);
}

void beginDrag(Vec2 direction) {
    gesture.mayBecomeDrag = false;
    gesture.dragged = bubble(gesture.hit.get(), [&](PointerHandler& handler) { return handler.takesDrag(direction); });
    if (!gesture.dragged) return;
    // Emptying `pressed` takes the click away from a button once the list around it is dragged. A
    // node that takes both keeps its press, and `release` withholds the click.
    if (gesture.pressed != gesture.dragged) send(std::exchange(gesture.pressed, {}), &PointerHandler::onPointerUp);
    send(gesture.dragged, &PointerHandler::onDragBegin);
}

void hold() {
    gesture.event.heldFor += frame::STEP;
    const Vec2 travel = gesture.event.position - gesture.event.pressPosition;
    // Measured from the press, not from the last frame: 10 units across and 10 up make about 14.1,
    // just enough. The new drag gets its first `onDrag` in this same frame.
    if (gesture.mayBecomeDrag && glm::length(travel) > DRAG_THRESHOLD) beginDrag(travel);
    send(gesture.dragged, &PointerHandler::onDrag);
    if (takesInput(gesture.pressed.get())) send(gesture.pressed, &PointerHandler::onPointerHeld);
}

void release() {
    // Both are taken out before any handler runs, so the handlers find the gesture already over.
    const Ref<Node> pressed = std::exchange(gesture.pressed, {});
    const Ref<Node> dragged = std::exchange(gesture.dragged, {});
    gesture.mayBecomeDrag = false;
    send(dragged, &PointerHandler::onDragEnd);
    send(pressed, &PointerHandler::onPointerUp);
    // Sought after `onPointerUp`, so a node that this call has switched off gets no click.
    const Node* target = bubble(aimedAt(gesture.event.screenPosition), std::mem_fn(&PointerHandler::takesPress));
    if (pressed && !dragged && pressed.get() == target) {
        send(pressed, &PointerHandler::onPointerClick);
    }
}

}  // namespace

Box* boxAt(Vec2 screenPoint) {
    for (Canvas* canvas : Canvas::all() | std::views::reverse) {
        Box* topmost = nullptr;
        // Boxes come in drawing order, so the last match is the topmost and a child replaces its
        // parent.
        walkCanvas(*canvas, [&](Box& box, const Sight& sight) {
            const auto* group = box.node().get<CanvasGroup>();
            // False skips the children too. A flat box has to go before the next line, as its
            // transform has no inverse.
            if (sight.isFlat() || !sight.clip.contains(screenPoint) || (group && !group->takesTouches)) return false;
            const Vec2 point = sight.toScreen.inverse()(screenPoint);
            if (box.placedRect().contains(point) && stopsPointerAt(box, point)) topmost = &box;
            // Children are visited even if the point misses this box, for they may reach beyond
            // it.
            return true;
        });
        if (topmost) return topmost;
    }
    return nullptr;
}

Node* pressTargetAt(Vec2 screenPoint) {
    return bubble(nodeAt(screenPoint), std::mem_fn(&PointerHandler::takesPress));
}

void aimPointer(Vec2 screenPoint) {
    // The call comes before the frame begins, hence the count of the next one.
    aim = {screenPoint, nodeAt(screenPoint), frame::count() + 1};
}

void dispatchPointer() {
    const input::Pointer& pointer = input::pointer();
    const Vec2 position = Canvas::fromScreen(pointer.position);
    gesture.event.delta = position - std::exchange(gesture.event.position, position);
    gesture.event.screenPosition = pointer.position;

    if (pointer.wentDown) {
        const audio::SoundsAt atThePress(pointer.pressMoment);
        press();
    } else if (pointer.isDown) {
        hold();
    } else if (pointer.wentUp) {
        const audio::SoundsAt atTheRelease(pointer.releaseMoment);
        // Movement in the frame of the release still counts: it reaches a running drag, or turns a
        // quick flick into one instead of a click.
        if (gesture.event.delta != Vec2(0)) hold();
        release();
    }
    if (pointer.wheel != 0) {
        bubble(nodeAt(pointer.position), [&](PointerHandler& handler) { return handler.onWheel(pointer.wheel); });
    }
}

}  // namespace ui
