/*
 * Turns pointer events into presses, switches and slider values, and draws the result. Buttons and
 * toggles start a Glide, whose value is worked out from the clock whenever a look or a painting
 * asks for it, so nothing has to be updated per frame. The slider draws its value directly.
 */
#include "engine/ui/controls.h"

#include "engine/scene/frame.h"
#include "engine/scene/motion.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphics.h"

namespace {

constexpr float GLIDE_SECONDS = 0.12f;
constexpr float DIMMED = 0.4f;
constexpr float PRESS_SHRINK = 14;  // units off the longer side
constexpr float SWITCH_HEIGHT = 48;
constexpr float SLIDER_THICKNESS = 12;
constexpr float KNOB_RADIUS = 20;

}  // namespace

// Going up starts from the value now showing, going down from the end it was heading for. A
// release 0.03 s into a press, at about 0.44, therefore glides from 1 to 0. The old to_ must be
// read before it is replaced.
void Glide::sendTo(bool high) {
    // A press shorter than the glide still shows in full.
    from_ = high ? value() : to_;
    to_ = high;
    sentAt_ = frame::unscaledTime();
}

void Glide::jumpTo(bool high) {
    from_ = to_ = high;
}

float Glide::value() const {
    if (from_ == to_) return to_;
    // The clamp holds the value at from_ should the shown time lie before sentAt_, and at to_ once
    // the glide is over.
    return glm::mix(from_, to_,
                    eased(Ease::OutQuad, clamp01(float(motion::shownUnscaledTime() - sentAt_) / GLIDE_SECONDS)));
}

void Control::adjustLook(Look& look) const {
    if (!interactable_) look.opacity *= DIMMED;
}

void Control::giveFeedback() const {
    if (feedback) feedback();
}

Button& Button::onClick(std::function<void()> handler) {
    click_ = std::move(handler);
    return *this;
}

Button& Button::onLongPress(std::function<void()> handler, float seconds) {
    longPress_ = std::move(handler);
    longPressSeconds_ = seconds;
    return *this;
}

void Button::adjustLook(Look& look) const {
    Control::adjustLook(look);
    const Vec2 size = box().placedRect().size();
    // A pressed button 280 units long scales by 1 - 14 / 280 = 0.95. The floor of 112 limits the
    // shrinking to an eighth for small boxes, and keeps an empty one from dividing by zero.
    look.scale *= 1 - pressed_.value() * PRESS_SHRINK / std::max({size.x, size.y, 8 * PRESS_SHRINK});
}

void Button::onDisable() {
    // Without this, a button disabled in mid-press could come back still shrunk.
    pressed_.jumpTo(false);
}

void Button::onPointerDown(const PointerEvent& /*event*/) {
    // A press that begins while the button is not interactable stays spent, even if the button is
    // enabled before the release.
    pressIsSpent_ = !isInteractable();
    if (isInteractable() && (click_ || longPress_)) pressed_.sendTo(true);
}

void Button::onPointerHeld(const PointerEvent& event) {
    if (!longPress_ || pressIsSpent_ || event.heldFor <= longPressSeconds_) return;
    // Marked before the handler runs, so further held events do not repeat it and the release is
    // no click.
    pressIsSpent_ = true;
    pressed_.sendTo(false);
    giveFeedback();
    notify(longPress_);
}

void Button::onPointerUp(const PointerEvent& /*event*/) {
    // A spent press has been sent back already; sending it again would set from_ to 0 and cut that
    // glide short.
    if (!pressIsSpent_) pressed_.sendTo(false);
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (pressIsSpent_ || !isInteractable() || !click_) return;
    giveFeedback();
    notify(click_);
}

void Toggle::setOn(bool on) {
    // Stores the new state and compares the old one, so setting the same state leaves a running
    // glide alone.
    if (on == std::exchange(on_, on)) return;
    knob_.jumpTo(on);
}

Toggle& Toggle::onChange(std::function<void(bool)> handler) {
    change_ = std::move(handler);
    return *this;
}

void Toggle::paint(Painter& painter, const Rect& rect) {
    const Rect room = box().layout().padding.within(rect);
    const Rect track = Rect::around({room.max.x - SWITCH_WIDTH / 2, rect.centre().y}, {SWITCH_WIDTH, SWITCH_HEIGHT});
    // The knob's centre travels 88 - 48 = 40 units, from 24 to 64 past the track's left end.
    const float knobX = track.min.x + SWITCH_HEIGHT / 2 + (SWITCH_WIDTH - SWITCH_HEIGHT) * knob_.value();
    painter.roundedRect(track, ROUND, mix(colors_.track, colors_.fill, knob_.value()));
    painter.circle({knobX, track.centre().y}, SWITCH_HEIGHT / 2 - 5, colors_.knob);
}

// The feedback comes last, so that a switch for the sound obeys its own new value.
void Toggle::onPointerClick(const PointerEvent& /*event*/) {
    if (!isInteractable()) return;
    on_ = !on_;
    knob_.sendTo(on_);
    notify(change_, on_);
    giveFeedback();
}

Slider& Slider::onChange(std::function<void(float)> handler) {
    change_ = std::move(handler);
    return *this;
}

void Slider::paint(Painter& painter, const Rect& rect) {
    // Shorter than the box by a knob radius at either end, so the knob stays inside at 0 and 1.
    // follow() must use the same inset.
    const Rect track = Rect::around(rect.centre(), {rect.width() - 2 * KNOB_RADIUS, SLIDER_THICKNESS});
    const Vec2 knob(track.min.x + track.width() * value_, track.centre().y);
    painter.roundedRect(track, ROUND, colors_.track);
    painter.roundedRect({track.min, {knob.x, track.max.y}}, ROUND, colors_.fill);
    painter.glow(Rect::around(knob, Vec2(2 * KNOB_RADIUS)), ROUND, 10, colors_.fill.withAlpha(0.6f));
    painter.circle(knob, KNOB_RADIUS, colors_.knob);
}

void Slider::follow(const PointerEvent& event) {
    const Rect rect = box().canvasRect();
    const float length = rect.width() - 2 * KNOB_RADIUS;
    if (!isInteractable() || length <= 0) return;
    // In a box 300 wide, a press 150 from its left edge gives (150 - 20) / 260 = 0.5.
    const float value = clamp01((event.position.x - rect.min.x - KNOB_RADIUS) / length);
    // Dragging on past an end leaves the clamped value as it was, so the handler is not called
    // again.
    if (value != std::exchange(value_, value)) notify(change_, value);
}
