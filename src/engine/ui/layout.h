// How a box is sized and placed, and how it arranges its children. Lengths are canvas units, y up.
#pragma once

#include <optional>

#include "engine/scene/node.h"

/// A length that is as long as the content. As a width it also gives way when there is too little room.
inline constexpr float FIT = -1;
/// A length that takes the room there is. Along a row or a column, such children share what the others leave.
inline constexpr float FILL = -2;

/// Points of a rectangle, as fractions from its bottom left. Any other fraction serves as well.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect within(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

enum class Flow { Stack, Row, Column, Grid };

struct Layout {
    static constexpr float UNLIMITED = 1e9f;

    Vec2 size{FILL, FILL};
    Vec2 minSize{0};
    Vec2 maxSize{UNLIMITED};
    float weight = 1;
    bool grows = false;
    std::optional<Vec2> anchor;  // unset: the parent's `align`
    Vec2 pivot{0.5f};
    Insets margin;
    bool floats = false;
    bool overflows = false;  // a `FIT` width that does not give way

    Flow flow = Flow::Stack;
    Vec2 align{0.5f};
    Insets padding;
    float gap = 0;
    int columns = 1;

    bool clips = false;
    bool solid = false;
};

/// The chained layout calls of every box and widget: `label.size(FILL, 48).at(Anchor::Top, {0, -24})`.
/// Each may be called again at any time. A widget also stands for its node wherever a `Node&` is wanted.
template <class Self, class Base>
class Placeable : public Base {
public:
    using Base::Base;

    operator Node&() const { return this->node(); }

    /// Each a number, `FIT` or `FILL`.
    Self& size(float width, float height) { return set(&Layout::size, {width, height}); }
    Self& size(float side) { return size(side, side); }
    Self& width(float width) { return size(width, self().box().layout().size.y); }
    Self& height(float height) { return size(self().box().layout().size.x, height); }
    Self& minSize(float width, float height) { return set(&Layout::minSize, {width, height}); }
    Self& maxSize(float width, float height = Layout::UNLIMITED) { return set(&Layout::maxSize, {width, height}); }
    /// Its share among the `FILL` children of a row or a column.
    Self& weight(float weight) { return set(&Layout::weight, weight); }
    /// In a row: as wide as its content, and a share of the spare room on top of that.
    Self& grow() { return width(FIT).set(&Layout::grows, true); }

    /// Lays that point of the box on the same point of its room. The offset is the node's local position, which
    /// layout never touches, so it can be tweened. In a row or a column only the crosswise part of the anchor counts.
    Self& at(Vec2 anchor, Vec2 offset = {0, 0}) {
        this->node().setLocalPosition({offset, 0});
        return set(&Layout::anchor, anchor);
    }
    /// Takes the box out of its parent's flow and padding, and lays it over the parent: a badge, a corner button.
    Self& floating(Vec2 anchor = Anchor::Center, Vec2 offset = {0, 0}) {
        at(anchor, offset);
        return set(&Layout::floats, true);
    }
    /// The point that it scales and turns about; the centre unless set.
    Self& pivot(Vec2 pivot) { return set(&Layout::pivot, pivot); }

    /// Room kept free around the box: `margin({.top = 120, .bottom = 100})`.
    Self& margin(Insets margin) { return set(&Layout::margin, margin); }
    Self& margin(float sides, float ends) { return margin({sides, ends, sides, ends}); }
    Self& margin(float all) { return margin(all, all); }
    /// Room kept free inside it.
    Self& padding(Insets padding) { return set(&Layout::padding, padding); }
    Self& padding(float sides, float ends) { return padding({sides, ends, sides, ends}); }
    Self& padding(float all) { return padding(all, all); }

    /// Children lie over one another unless one of these is called. Inactive children take no room.
    Self& row(float gap = 0) { return flow(Flow::Row, gap, Anchor::Left); }
    Self& column(float gap = 0) { return flow(Flow::Column, gap, Anchor::Top); }
    /// Cells of equal width, each line as high as its highest child.
    Self& grid(int columns, float gap = 0) {
        set(&Layout::columns, columns);
        return flow(Flow::Grid, gap, Anchor::Top);
    }
    Self& gap(float gap) { return set(&Layout::gap, gap); }
    /// Where the children gather when there is room to spare.
    Self& align(Vec2 anchor) { return set(&Layout::align, anchor); }

    /// What reaches beyond the box is neither drawn nor pressed.
    Self& clip() { return set(&Layout::clips, true); }
    /// Presses stop here. Without it only boxes with a `PointerHandler` stop them.
    Self& solid() { return set(&Layout::solid, true); }

    Self& shown(bool shown) {
        this->node().setActive(shown);
        return self();
    }
    Self& hidden() { return shown(false); }

protected:
    Self& self() { return static_cast<Self&>(*this); }

private:
    template <class Field>
    Self& set(Field Layout::*field, std::type_identity_t<Field> value) {
        self().box().editLayout().*field = value;
        return self();
    }

    Self& flow(Flow flow, float space, Vec2 gathersAt) {
        set(&Layout::flow, flow);
        gap(space);
        return align(gathersAt);
    }
};
