// The rectangle of a node on a canvas. Layout is worked out when it is asked for, and only after a change, so what
// a box reports is always current and rows that are scrolled out of sight cost nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout.h"

class Box final : public Placeable<Box, Component> {
public:
    /// The node's box. A node without one gets one that fills its parent.
    static Box& of(Node& node);

    Box& box() { return *this; }
    const Layout& layout() const { return layout_; }
    Layout& editLayout();
    /// Says that the size of its content may have changed.
    void invalidate();

    /// In the node's own space, whose origin is the pivot.
    Rect rect();
    /// In canvas units from the centre of the screen, which is the world space of every node on a canvas.
    Rect canvasRect();
    /// In pixels from the bottom left of the screen.
    Rect screenRect();

    // For walks down from the canvas, in which this box has been placed already.
    Rect placedRect() const { return {-layout_.pivot * size_, (1.0f - layout_.pivot) * size_}; }
    std::span<Box* const> placedChildren();

private:
    void place();
    void sync();
    void resize(Vec2 size);
    void placeIn(const Rect& room, Vec2 size, Vec2 align);
    void placeFreelyIn(const Rect& room, Vec2 align);

    float naturalWidth();
    float naturalHeight(float width);
    float widthIn(float room);
    float heightIn(float room, float width);
    float contentWidth();
    float contentHeight(float width);
    float limited(float length, int axis) const;
    float gapsBetween(size_t count) const;

    void shareRowWidth(float width);
    float cellWidth(float width) const;
    float gridLineHeight(size_t first, float cell);
    void arrangeRow(const Rect& room);
    void arrangeColumn(const Rect& room);
    void arrangeGrid(const Rect& room);

    Layout layout_;
    Ref<Box> parent_;
    std::vector<Box*> children_;  // the active ones
    std::vector<Box*> flowing_;   // those of them that do not float
    uint64_t revision_ = ~uint64_t(0);
    Vec2 size_{0};
    bool arranged_ = false;
    std::optional<float> contentWidth_;
    std::optional<Vec2> contentHeight_;  // a width, and the height at that width
    float rowShare_ = 0;                 // the width that its row gives it
};
