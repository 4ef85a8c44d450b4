// A window on a longer column or row, moved by dragging or by the wheel, with inertia and elastic ends.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

/// Add the rows to `content()`. The content's local position is the scroll offset (y grows as the list moves up), so
/// it may also be set or tweened directly. Rows out of sight are neither laid out inside nor drawn.
class ScrollView : public Placeable<ScrollView, Widget>, public PointerHandler {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Vertical);

    Box& content() const { return content_; }

    /// Units scrolled from the start.
    float offset() const;
    float maxOffset() const;
    /// At once, within the ends.
    void setOffset(float offset);
    /// Glides there, within the ends.
    void scrollTo(float offset, float seconds);
    /// The offset that brings a node of the content to the start of the window.
    float offsetOf(Node& row) const;
    /// At once, to the middle of the window as far as the ends allow.
    void reveal(Node& row);

    void update() override;
    void onDisable() override;
    void paint(Painter& painter, const Rect& rect) override;

    bool takesPress() const override { return false; }
    bool swallowsPress() override;
    bool takesDrag(Vec2 direction) const override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    bool onWheel(float notches) override;

private:
    float along(Vec2 vector) const;
    float lengthOf(Box& box) const;
    float withinEnds(float offset) const;
    void moveTo(float offset);
    void stop();

    Axis axis_;
    Box& content_;
    float velocity_ = 0;     // units a second
    float wheelTravel_ = 0;  // units still to go
    float grabbedAt_ = 0;    // the offset less the pointer's position, when the drag began
    bool dragged_ = false;
    float thumbAlpha_ = 0;
};
