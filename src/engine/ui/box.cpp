/*
 * Works out where nodes lie on a canvas, and only when asked. `rect` climbs to the canvas through
 * `place`, and on the way back down each parent gets its size before it arranges its children.
 * Widths are settled first and heights follow from them. `sync` drops the cached children and
 * measurements when the revision has changed, so it has to run before they are used; both it and
 * `resize` clear `arranged_` to make `placedChildren` arrange anew.
 */
#include "engine/ui/box.h"

#include "engine/io/translation.h"
#include "engine/ui/canvas.h"

namespace {

constexpr uint64_t NEVER = ~uint64_t(0);

bool isFixed(float length) {
    return length >= 0;
}

bool takesSpareWidth(const Layout& layout) {
    return layout.size.x == FILL || (layout.size.x == FIT && layout.grows);
}

}  // namespace

Box& Box::of(Node& node) {
    Box* box = node.get<Box>();
    return box ? *box : node.add<Box>();
}

// Marks the box stale before the caller writes, so call it again for each edit: writes through a
// kept reference go unnoticed once a layout has run in between.
Layout& Box::editLayout() {
    invalidate();
    return layout_;
}

// Goes up as well, since a parent's size and arrangement may rest on this box.
void Box::invalidate() {
    for (Box* box = this; box; box = box->parent_.get()) box->revision_ = NEVER;
}

Rect Box::rect() {
    if (node().getInParents<Canvas>()) place();
    return placedRect();
}

Rect Box::canvasRect() {
    const Rect own = rect();
    return Transform2::of(node().worldMatrix()).bounds(own);
}

Rect Box::screenRect() {
    const Rect onCanvas = canvasRect();
    return {Canvas::toScreen(onCanvas.min), Canvas::toScreen(onCanvas.max)};
}

void Box::place() {
    if (node().get<Canvas>()) return resize(Canvas::extent());
    Box& parent = of(*node().parent());
    parent.place();
    parent.placedChildren();
    // `sync` leaves inactive nodes out of `children_`, so the parent has not placed this one.
    if (!node().isActiveSelf()) placeFreelyIn(parent.layout_.padding.within(parent.placedRect()), parent.layout_.align);
}

std::span<Box* const> Box::placedChildren() {
    sync();
    if (std::exchange(arranged_, true)) return children_;

    const Rect room = layout_.padding.within(placedRect());
    switch (layout_.flow) {
        case Flow::Row: arrangeRow(room); break;
        case Flow::Column: arrangeColumn(room); break;
        case Flow::Grid: arrangeGrid(room); break;
        case Flow::Stack:
            for (Box* child : flowing_) child->placeFreelyIn(room, layout_.align);
    }
    // Floating children get the whole rectangle, padding included, and sit in its centre unless
    // they have an anchor.
    for (Box* child : children_) {
        if (child->layout_.floats) child->placeFreelyIn(placedRect(), Anchor::Center);
    }
    return children_;
}

// Forgets what was worked out, if the subtree, a layout in it or the language has changed since.
void Box::sync() {
    const auto revision = [this] { return node().treeRevision() + uint64_t(translation::revision()); };
    if (revision_ == revision()) return;
    children_.clear();
    flowing_.clear();
    for (Node* child : node().children()) {
        if (!child->isActiveSelf()) continue;
        Box& box = of(*child);
        box.parent_ = this;
        children_.push_back(&box);
        if (!box.layout_.floats) flowing_.push_back(&box);
    }
    // Asked again after the loop, so that boxes added there by `of` do not make this one look
    // stale.
    revision_ = revision();
    arranged_ = false;
    contentWidth_.reset();
    contentHeight_.reset();
}

void Box::resize(Vec2 size) {
    if (size != std::exchange(size_, size)) arranged_ = false;
}

// An align of 0 puts the box at the low edge and 1 at the high edge; the box's own anchor goes
// before it. In a room from 0 to 200, a width of 50 with align 1 and pivot 0.5 gives 0 + 150 + 25
// = 175, so the box spans 150 to 200.
void Box::placeIn(const Rect& room, Vec2 size, Vec2 align) {
    const Rect inner = layout_.margin.within(room);
    resize(size);
    node().setOrigin(inner.min + (inner.size() - size) * layout_.anchor.value_or(align) + size * layout_.pivot);
}

void Box::placeFreelyIn(const Rect& room, Vec2 align) {
    const float width = widthIn(room.width());
    placeIn(room, {width, heightIn(room.height(), width)}, align);
}

// The minimum is applied last and wins if the two conflict.
float Box::limited(float length, int axis) const {
    return std::max(std::min(length, layout_.maxSize[axis]), layout_.minSize[axis]);
}

float Box::gapsBetween(size_t count) const {
    return count > 1 ? float(count - 1) * layout_.gap : 0;
}

// A fixed size is not limited. `FILL` is measured like `FIT` here, because a parent that fits its
// content needs a width to go by.
float Box::naturalWidth() {
    return isFixed(layout_.size.x) ? layout_.size.x : limited(contentWidth(), 0);
}

float Box::naturalHeight(float width) {
    return isFixed(layout_.size.y) ? layout_.size.y : limited(contentHeight(width), 1);
}

float Box::widthIn(float room) {
    const float available = limited(room - layout_.margin.total().x, 0);
    if (layout_.size.x == FILL) return available;
    // A parent without any width is a point to hang things on, not a limit.
    const bool givesWay = layout_.size.x == FIT && !layout_.overflows && room > 0;
    return givesWay ? std::min(naturalWidth(), available) : naturalWidth();
}

float Box::heightIn(float room, float width) {
    return layout_.size.y == FILL ? limited(room - layout_.margin.total().y, 1) : naturalHeight(width);
}

float Box::contentWidth() {
    sync();
    if (contentWidth_) return *contentWidth_;
    float widest = 0;
    float sum = gapsBetween(flowing_.size());
    for (Box* child : flowing_) {
        const float width = child->naturalWidth() + child->layout_.margin.total().x;
        widest = std::max(widest, width);
        sum += width;
    }
    float width = layout_.flow == Flow::Row ? sum : widest;
    // Every column gets the widest child's width: 3 columns, a widest of 40 and a gap of 5 make
    // 120 + 10 = 130.
    if (layout_.flow == Flow::Grid) width = widest * float(layout_.columns) + gapsBetween(size_t(layout_.columns));
    width += layout_.padding.total().x;
    forEachEnabled<Widget>(node(), [&](Widget& widget) { width = std::max(width, widget.naturalWidth()); });
    return *(contentWidth_ = width);
}

float Box::contentHeight(float width) {
    sync();
    // Holds one answer, with its width in `x`; another width is measured afresh.
    if (contentHeight_ && contentHeight_->x == width) return contentHeight_->y;
    const float room = width - layout_.padding.total().x;
    float height = 0;
    if (layout_.flow == Flow::Grid) {
        for (size_t first = 0; first < flowing_.size(); first += size_t(layout_.columns)) {
            height += gridLineHeight(first, cellWidth(room)) + (first > 0 ? layout_.gap : 0);
        }
    } else {
        if (layout_.flow == Flow::Row) shareRowWidth(room);
        if (layout_.flow == Flow::Column) height = gapsBetween(flowing_.size());
        for (Box* child : flowing_) {
            const float childWidth = layout_.flow == Flow::Row ? child->rowShare_ : child->widthIn(room);
            const float needed = child->naturalHeight(childWidth) + child->layout_.margin.total().y;
            height = layout_.flow == Flow::Column ? height + needed : std::max(height, needed);
        }
    }
    height += layout_.padding.total().y;
    forEachEnabled<Widget>(node(), [&](Widget& widget) { height = std::max(height, widget.naturalHeight(width)); });
    contentHeight_ = Vec2(width, height);
    return height;
}

// `FIT` children shrink together when they do not all fit; `FILL` children share what is left.
void Box::shareRowWidth(float width) {
    float spare = width - gapsBetween(flowing_.size());
    float fitted = 0;
    float weights = 0;
    for (Box* child : flowing_) {
        const Layout& wish = child->layout_;
        child->rowShare_ = wish.size.x == FILL ? wish.minSize.x : child->naturalWidth();
        spare -= child->rowShare_ + wish.margin.total().x;
        if (wish.size.x == FIT) fitted += child->rowShare_;
        if (takesSpareWidth(wish)) weights += wish.weight;
    }
    for (Box* child : flowing_) {
        const Layout& wish = child->layout_;
        float& share = child->rowShare_;
        if (spare > 0 && takesSpareWidth(wish) && weights > 0) {
            // At width 300 without gaps or margins, a fixed 100 leaves 200, of which two `FILL`
            // children with weights 1 and 3 and no minimum get 50 and 150.
            share = child->limited(share + spare * wish.weight / weights, 0);
        } else if (spare < 0 && wish.size.x == FIT && fitted > 0) {
            // Wider children give up more: 80 and 40 in a width of 100 lose 20 between them and
            // become about 66.7 and 33.3. What a limit holds back is not shared out again.
            share = child->limited(share + spare * share / fitted, 0);
        }
    }
}

void Box::arrangeRow(const Rect& room) {
    // Shared again, since `contentHeight` may have left shares for another width.
    shareRowWidth(room.width());
    float used = gapsBetween(flowing_.size());
    for (Box* child : flowing_) used += child->rowShare_ + child->layout_.margin.total().x;
    // What is left over goes by `align.x`: a room of 300 with 200 used and 0.5 starts 50 in.
    float left = room.min.x + (room.width() - used) * layout_.align.x;
    for (Box* child : flowing_) {
        const float right = left + child->rowShare_ + child->layout_.margin.total().x;
        const Vec2 size(child->rowShare_, child->heightIn(room.height(), child->rowShare_));
        child->placeIn({{left, room.min.y}, {right, room.max.y}}, size, layout_.align);
        left = right + layout_.gap;
    }
}

void Box::arrangeColumn(const Rect& room) {
    float spare = room.height() - gapsBetween(flowing_.size());
    float weights = 0;
    for (Box* child : flowing_) {
        const Layout& wish = child->layout_;
        spare -= wish.margin.total().y;
        if (wish.size.y == FILL) {
            weights += wish.weight;
        } else {
            spare -= child->naturalHeight(child->widthIn(room.width()));
        }
    }
    // The column starts at `max.y` and goes down. `FILL` children take up the spare height;
    // without them, a spare 40 at `align.y` 0.25 starts it 30 lower.
    float top = room.max.y - (weights > 0 ? 0 : spare * (1 - layout_.align.y));
    for (Box* child : flowing_) {
        const Layout& wish = child->layout_;
        const float width = child->widthIn(room.width());
        const float share = weights > 0 ? spare * wish.weight / weights : 0;
        // An overfull column gives a negative share, which `limited` raises to the minimum; other
        // children keep their height.
        const float height = wish.size.y == FILL ? child->limited(share, 1) : child->naturalHeight(width);
        const float bottom = top - height - wish.margin.total().y;
        child->placeIn({{room.min.x, bottom}, {room.max.x, top}}, {width, height}, layout_.align);
        top = bottom - layout_.gap;
    }
}

// The reverse of the sum in `contentWidth`: a width of 130 with 3 columns and gaps of 5 gives 120
// / 3 = 40. It needs at least one column.
float Box::cellWidth(float width) const {
    return (width - gapsBetween(size_t(layout_.columns))) / float(layout_.columns);
}

float Box::gridLineHeight(size_t first, float cell) {
    float height = 0;
    for (size_t i = first; i < std::min(first + size_t(layout_.columns), flowing_.size()); ++i) {
        Box& child = *flowing_[i];
        height = std::max(height, child.naturalHeight(child.widthIn(cell)) + child.layout_.margin.total().y);
    }
    return height;
}

void Box::arrangeGrid(const Rect& room) {
    const float cell = cellWidth(room.width());
    float top = 0;
    // One gap too high, so that the first line, which takes off a gap like the rest, starts at
    // `max.y`.
    float bottom = room.max.y + layout_.gap;
    for (size_t i = 0; i < flowing_.size(); ++i) {
        const size_t column = i % size_t(layout_.columns);
        if (column == 0) {
            top = bottom - layout_.gap;
            bottom = top - gridLineHeight(i, cell);
        }
        const float left = room.min.x + float(column) * (cell + layout_.gap);
        flowing_[i]->placeFreelyIn({{left, bottom}, {left + cell, top}}, layout_.align);
    }
}
