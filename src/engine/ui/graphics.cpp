/*
 * Paints shapes, pictures and gauges into the rectangle of their box, and tells the layout how
 * large a picture would like to be. The chained setters only store what the next painting reads.
 * Setting another picture also invalidates the box, because its natural size comes from the
 * picture.
 */
#include "engine/ui/graphics.h"

#include <cmath>

#include "engine/scene/motion.h"

Shape& Shape::fill(const Paint& fill) {
    paint_ = fill;
    return *this;
}

Shape& Shape::radius(float radius) {
    radius_ = radius;
    return *this;
}

Shape& Shape::outline(const Paint& paint, float width) {
    outline_ = paint;
    outlineWidth_ = width;
    return *this;
}

Shape& Shape::glow(Color color, float spread) {
    glow_ = color;
    glowSpread_ = spread;
    return *this;
}

void Shape::paint(Painter& painter, const Rect& rect) {
    if (rect.isEmpty()) return;
    if (glowSpread_ > 0) painter.glow(rect, radius_, glowSpread_, glow_);
    // A gradient is drawn if either of its ends is visible. The glow goes under the filling and
    // the outline over it.
    if (const Paint paint = shownPaint(); paint.from.a > 0 || paint.to.a > 0) painter.roundedRect(rect, radius_, paint);
    if (outlineWidth_ > 0) painter.outline(rect, radius_, outlineWidth_, outline_);
}

void Image::setPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    box().invalidate();
}

Image& Image::tint(const Paint& paint) {
    Paint tinted = paint;
    // Keeps an earlier additive() in force, so the two calls may come in either order.
    tinted.additive = paint_.value().additive || paint.additive;
    paint_ = tinted;
    return *this;
}

Image& Image::additive() {
    Paint paint = paint_.value();
    paint.additive = true;
    paint_ = paint;
    return *this;
}

Image& Image::stretched() {
    mode_ = Mode::Stretch;
    return *this;
}

Image& Image::cover(float radius) {
    mode_ = Mode::Cover;
    radius_ = radius;
    return *this;
}

Rect Image::shownIn(const Rect& rect) const {
    if (mode_ == Mode::Stretch) return rect;
    const Vec2 ratio = rect.size() / picture_.size();
    // A 200 x 100 picture in a 300 x 300 box has the ratios 1.5 and 3: contained it shows at 300 x
    // 150, covering at 600 x 300. The picture must not be empty here, since its size is divided
    // by; callers check that first.
    const float scale = mode_ == Mode::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::around(rect.centre(), picture_.size() * scale);
}

float Image::alphaAt(Vec2 point) {
    const Rect rect = box().placedRect();
    if (!picture_ || rect.isEmpty()) return 0;
    const Rect shown = shownIn(rect);
    // Turns the point into a fraction of the shown picture, counted from its min corner.
    return picture_.alphaAt((point - shown.min) / shown.size());
}

void Image::paint(Painter& painter, const Rect& rect) {
    const Paint paint = shownPaint();
    if (!picture_ || rect.isEmpty() || (paint.from.a <= 0 && paint.to.a <= 0)) return;
    // Cover comes first and so disregards borders. Otherwise a picture with borders takes the
    // whole box, whether or not it was stretched.
    if (mode_ == Mode::Cover) {
        painter.roundedPicture(picture_, rect, radius_, paint);
    } else if (picture_.borders() != Borders{}) {
        painter.slicedPicture(picture_, rect, paint);
    } else {
        painter.picture(picture_, shownIn(rect), paint);
    }
}

float Image::naturalWidth() {
    if (!picture_) return 0;
    const float height = box().layout().size.y;
    // With a fixed height the width keeps the proportions: a 200 x 100 picture at height 50 asks
    // for 100.
    return height >= 0 ? height * picture_.size().x / picture_.size().y : picture_.size().x;
}

// One that fills its parent's height asks for none of its own.
float Image::naturalHeight(float width) {
    return picture_ && box().layout().size.y == FIT ? width * picture_.size().y / picture_.size().x : 0;
}

ProgressBar& ProgressBar::ring(float thickness) {
    ringThickness_ = thickness;
    return *this;
}

void ProgressBar::paint(Painter& painter, const Rect& rect) {
    if (rect.isEmpty()) return;
    const float shortSide = std::min(rect.width(), rect.height());
    if (ringThickness_ > 0) {
        // The full ring is the track; the value's share of it is drawn on top.
        painter.arc(rect.centre(), shortSide / 2, ringThickness_, 1, track_);
        if (value_ > 0) painter.arc(rect.centre(), shortSide / 2, ringThickness_, value_, shownPaint());
        return;
    }
    painter.roundedRect(rect, ROUND, track_);
    if (value_ <= 0) return;
    const int axis = rect.width() >= rect.height() ? 0 : 1;
    Rect filled = rect;
    // Never shorter than the bar is thick, so the rounded ends keep their shape: in a 200 x 20
    // bar, 0.05 gives 20 rather than 10, and 0.5 gives 100. Zero has returned already and shows
    // only the track.
    filled.max[axis] = rect.min[axis] + std::max(shortSide, rect.size()[axis] * value_);
    painter.roundedRect(filled, ROUND, shownPaint());
}

void Spin::adjustLook(Look& look) const {
    // The angle comes straight from the clock, so there is no state to advance. Whole turns are
    // dropped before the cast to float, which would be coarse for a large angle.
    look.degrees -= float(std::fmod(motion::shownUnscaledTime() * speed_, 360));
}
