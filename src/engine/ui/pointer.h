// Hands the pointer's presses, drags and wheel turns to the interface.
#pragma once

#include "engine/ui/box.h"

struct PointerEvent {
    Vec2 position{0};        // canvas units from the centre of the screen
    Vec2 pressPosition{0};   // likewise, where the press began
    Vec2 delta{0};           // canvas units since the last frame
    Vec2 screenPosition{0};  // pixels from the bottom left
    float heldFor = 0;       // real seconds since the press
};

/// Mix it into a component whose node is on a canvas. An event goes to the topmost box under the pointer that is
/// solid or has a handler, and from there up to the first node with a handler that takes it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Narrows the box to a shape. The point is in the node's own space.
    virtual bool covers(Vec2 /*point*/) { return true; }

    virtual bool takesPress() const { return true; }
    /// False while a press would do nothing.
    virtual bool isPressable() const { return takesPress(); }
    /// Asked of every handler above a press. True keeps the press from those beneath: it only stopped a moving list.
    virtual bool swallowsPress() { return false; }
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// Every frame between the press and its end.
    virtual void onPointerHeld(const PointerEvent& /*event*/) {}
    /// The press ended: it was released, or it became the drag of another node.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// After `onPointerUp`, when released over the node that was pressed.
    virtual void onPointerClick(const PointerEvent& /*event*/) {}

    /// Asked once the pointer has moved a little from its press.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }
    virtual void onDragBegin(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onDragEnd(const PointerEvent& /*event*/) {}

    /// Returns whether it used the turn.
    virtual bool onWheel(float /*notches*/) { return false; }
};

namespace ui {

/// The loop's to call before a frame begins, with the poses standing where the picture was when the frame's press or
/// release came: that press or release hits what is under `screenPoint` now.
void aimPointer(Vec2 screenPoint);
/// The loop's to call, at the start of a frame.
void dispatchPointer();

/// The box at which a press on that screen point stops, or null.
Box* boxAt(Vec2 screenPoint);
/// The node whose handlers would get that press, or null.
Node* pressTargetAt(Vec2 screenPoint);

}  // namespace ui
