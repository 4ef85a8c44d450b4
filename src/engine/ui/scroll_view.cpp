/*
 * Scrolls by moving the content's node, whose local position is the only record of the offset. A
 * drag places it directly, `scrollTo` leaves it to a tween, and `update` works off inertia, wheel
 * travel and the pull back from beyond an end. A new drag, glide, jump or turn of the wheel calls
 * `stop` first, so that the earlier motion does not go on beneath it. `along` turns both axes into
 * one number that grows as the list advances.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace {

// Shares for one frame.
constexpr float COASTING = 0.955f;  // of the speed that is kept
constexpr float BRAKING = 0.55f;    // likewise, beyond an end
constexpr float SPRING = 0.2f;      // of the way back to an end
constexpr float WHEEL_PACE = 0.28f;
// Taken off the alpha in each frame at rest, so the thumb is gone after about 25 frames.
constexpr float THUMB_FADE = 0.04f;

constexpr float WHEEL_NOTCH = 140;
constexpr float RUBBER_REACH = 240;  // the furthest that a drag pulls beyond an end
// Slower than this the list stands still; shrinking by a share alone would take very long to reach
// zero.
constexpr float REST_SPEED = 12;
constexpr float BUSY_SPEED = 240;  // a press on a faster list only stops it
constexpr float THUMB_WIDTH = 6;
constexpr float MIN_THUMB_LENGTH = 56;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis), content_(Box::of(node().addChild("Content"))) {
    clip();
    if (axis == Axis::Vertical) {
        content_.size(FILL, FIT).at(Anchor::Top).column();
    } else {
        // Without `overflows` the `FIT` width would give way to the window, and nothing would be
        // left to scroll.
        content_.size(FIT, FILL).at(Anchor::Left).row().editLayout().overflows = true;
    }
}

float ScrollView::along(Vec2 vector) const {
    // A row advances by moving left, so x is negated. Lengths taken through here therefore need
    // `std::abs`.
    return axis_ == Axis::Vertical ? vector.y : -vector.x;
}

float ScrollView::lengthOf(Box& box) const {
    return std::abs(along(box.rect().size()));
}

float ScrollView::offset() const {
    return along(content_.node().localPosition());
}

float ScrollView::maxOffset() const {
    // Padding narrows the window: content of 1000 in a box of 600 with 20 at either end scrolls by
    // 440. Content that fits gives 0.
    return std::max(0.0f, lengthOf(content_) - lengthOf(box()) + std::abs(along(box().layout().padding.total())));
}

float ScrollView::withinEnds(float offset) const {
    return std::clamp(offset, 0.0f, maxOffset());
}

void ScrollView::moveTo(float offset) {
    content_.node().setLocalPosition(axis_ == Axis::Vertical ? Vec3(0, offset, 0) : Vec3(-offset, 0, 0));
}

void ScrollView::stop() {
    velocity_ = wheelTravel_ = 0;
    tween::kill(content_.node());
}

void ScrollView::setOffset(float offset) {
    stop();
    moveTo(withinEnds(offset));
}

void ScrollView::scrollTo(float offset, float seconds) {
    stop();
    tween::value(content_.node(), this->offset(), withinEnds(offset), seconds, [this](float at) { moveTo(at); });
}

float ScrollView::offsetOf(Node& row) const {
    const Rect rect = Box::of(row).rect();
    const Vec2 corner = content_.node().toLocal(row.toWorld({rect.min.x, rect.max.y, 0}));
    const Rect whole = content_.placedRect();
    // Measured from the content's top left corner to the row's, both in the content's space, so
    // the present offset plays no part.
    return along(Vec2(whole.min.x, whole.max.y) - corner);
}

void ScrollView::reveal(Node& row) {
    // A row of 100 that starts at 1000, in a window of 600, gives 1000 - 250 = 750, which leaves
    // 250 on either side of it.
    setOffset(offsetOf(row) + (lengthOf(Box::of(row)) - lengthOf(box())) / 2);
}

void ScrollView::update() {
    const bool moving = dragged_ || velocity_ != 0 || wheelTravel_ != 0;
    thumbAlpha_ = moving ? 1 : std::max(0.0f, thumbAlpha_ - THUMB_FADE);
    // A resting list goes on from here unless it is at 0, because its content may have shrunk and
    // left it beyond the end.
    if (dragged_ || (!moving && offset() == 0)) return;

    float next = offset() + velocity_ * frame::STEP;
    // The last bit under one unit goes in one step, so the travel ends at exactly 0. A notch of
    // 140 starts with a step of 39.2.
    const float wheelStep = std::abs(wheelTravel_) < 1 ? wheelTravel_ : wheelTravel_ * WHEEL_PACE;
    wheelTravel_ -= wheelStep;
    next += wheelStep;

    const float end = withinEnds(next);
    velocity_ *= next == end ? COASTING : BRAKING;
    if (std::abs(velocity_) < REST_SPEED) velocity_ = 0;
    // From 100 beyond an end it springs back by 20 in a frame; within half a unit it lands on the
    // end.
    next = std::abs(next - end) < 0.5f ? end : next + (end - next) * SPRING;
    if (next != offset()) moveTo(next);
}

void ScrollView::onDisable() {
    velocity_ = wheelTravel_ = thumbAlpha_ = 0;
    dragged_ = false;
}

void ScrollView::paint(Painter& painter, const Rect& rect) {
    const float travel = thumbAlpha_ > 0 && axis_ == Axis::Vertical ? maxOffset() : 0;
    if (travel <= 0) return;
    const Rect track = rect.grown(-THUMB_WIDTH);
    const float length = std::max(MIN_THUMB_LENGTH, track.height() * rect.height() / (rect.height() + travel));
    // Clamped, so the thumb stays on its track while the list is pulled beyond an end.
    const float top = track.max.y - (track.height() - length) * clamp01(offset() / travel);
    painter.roundedRect({{track.max.x - THUMB_WIDTH, top - length}, {track.max.x, top}}, ROUND,
                        Color::white().withAlpha(0.3f * thumbAlpha_));
}

// Any press halts wheel and inertia, but only a fast list withholds it from the row beneath.
bool ScrollView::swallowsPress() {
    wheelTravel_ = 0;
    return std::abs(std::exchange(velocity_, 0)) > BUSY_SPEED;
}

bool ScrollView::takesDrag(Vec2 direction) const {
    const bool lengthwise = (std::abs(direction.y) >= std::abs(direction.x)) == (axis_ == Axis::Vertical);
    // A crosswise drag is left to an outer list, if there is one.
    return lengthwise || !node().parent()->getInParents<ScrollView>();
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    stop();
    dragged_ = true;
    // Uses the pointer's place before this frame's movement, so the list does not jump by the
    // distance that it took to start the drag.
    grabbedAt_ = offset() - along(event.position - event.delta);
}

void ScrollView::onDrag(const PointerEvent& event) {
    const float wanted = grabbedAt_ + along(event.position);
    const float end = withinEnds(wanted);
    const float beyond = wanted - end;
    // The pull weakens with distance: 480 beyond the end shows as 120, and 240 is approached but
    // not reached.
    const float next = end + RUBBER_REACH * beyond / (std::abs(beyond) + 2 * RUBBER_REACH);
    // Blending evens out jerky movement; what remains at the release is the speed at which
    // `update` lets the list coast.
    velocity_ = glm::mix(velocity_, (next - offset()) / frame::STEP, 0.4f);
    moveTo(next);
}

void ScrollView::onDragEnd(const PointerEvent& /*event*/) {
    dragged_ = false;
}

bool ScrollView::onWheel(float notches) {
    if (maxOffset() <= 0 || dragged_) return false;
    // Adds to the travel still to go, so quick notches pile up: 60 left and one more notch make
    // 200, if the end is not nearer. It has to be worked out before `stop` clears that travel.
    const float travel = withinEnds(offset() + wheelTravel_ - notches * WHEEL_NOTCH) - offset();
    stop();
    wheelTravel_ = travel;
    return true;
}
