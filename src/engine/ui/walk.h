// The one way down a canvas, shared by layout, drawing and hit testing.
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

/// How a box appears on the screen.
struct Sight {
    Transform2 toScreen;
    Rect clip;  // pixels
    float opacity = 1;

    bool isFlat() const { return toScreen.xAxis.x * toScreen.yAxis.y == toScreen.xAxis.y * toScreen.yAxis.x; }
};

/// Calls `enter(box, sight)` in drawing order. It may change the sight, and returns whether to go into the box;
/// `leave(box)` then follows the children. The children of a row, column or grid that lie out of sight are skipped.
template <class Enter, class Leave>
void walkBox(Box& box, Sight sight, Enter& enter, Leave& leave) {
    constexpr float GLOW_REACH = 48;
    const auto offsetOf = [](const Node& node) { return node.origin() + Vec2(node.localPosition()); };

    const Node& node = box.node();
    sight.toScreen = sight.toScreen * Transform2::of(offsetOf(node), node.localAngles().z, node.scale());
    if (!enter(box, sight)) return;
    if (box.layout().clips) sight.clip = sight.clip.intersection(sight.toScreen.bounds(box.placedRect()));

    const bool culls = box.layout().flow != Flow::Stack && !sight.isFlat();
    const Rect window = culls ? sight.toScreen.inverse().bounds(sight.clip).grown(GLOW_REACH) : Rect{};
    for (Box* child : box.placedChildren()) {
        const Rect rect = child->placedRect();
        const Vec2 offset = offsetOf(child->node());
        if (culls && !child->layout().floats && !window.overlaps(Rect{rect.min + offset, rect.max + offset}.grown(1))) {
            continue;
        }
        walkBox(*child, sight, enter, leave);
    }
    leave(box);
}

template <class Enter, class Leave = void (*)(Box&)>
void walkCanvas(
    Canvas& canvas, Enter enter, Leave leave = [](Box&) {}) {
    canvas.box().rect();
    const Transform2 toScreen = Transform2::of(screen::size() / 2.0f, 0, Vec2(Canvas::pixelsPerUnit()));
    walkBox(canvas.box(), {toScreen, {Vec2(0), screen::size()}}, enter, leave);
}
