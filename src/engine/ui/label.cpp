#include "engine/ui/label.h"

#include <cmath>

#include "engine/io/encoding.h"

namespace {

// So that a text fits the room that was measured for it. Measuring, fitting and laying out all use the same width,
// or a text measured as two lines could be laid out as one, and sit in a room too tall for it.
constexpr Vec2 SLACK{1, 0.5f};
constexpr float SMALLEST_READABLE = 20;

// Such a label stays flush with its neighbours when it shrinks, wraps or is cut short.
bool hugsTheLeft(Box& box) {
    const Layout& own = box.layout();
    return own.size.x == FIT && own.anchor.value_or(Box::of(*box.node().parent()).layout().align).x == 0;
}

}  // namespace

Label::Label(Text text, float fontSize, Color color) : source_(std::move(text)), style_{.size = fontSize} {
    setColor(color);
}

const std::string& Label::text() {
    if (translatedAt_ != translation::revision()) {
        translatedAt_ = translation::revision();
        lines_.setText(upper_ ? encoding::toUpper(source_.str()) : source_.str());
        fittedTo_.reset();
    }
    return lines_.text();
}

void Label::setText(Text text) {
    if (text == source_) return;
    source_ = std::move(text);
    restyled();
}

Label& Label::restyled() {
    translatedAt_.reset();
    box().invalidate();
    return *this;
}

Label& Label::tint(const Paint& paint) {
    paint_ = paint;
    return *this;
}

Label& Label::fontSize(float size) {
    style_.size = size;
    return restyled();
}

Label& Label::minFontSize(float size) {
    minFontSize_ = size;
    return restyled();
}

float Label::minFontSize() const {
    return std::min(style_.size, minFontSize_.value_or(std::max(style_.size * 0.7f, SMALLEST_READABLE)));
}

Label& Label::font(Font font) {
    style_.font = font;
    return restyled();
}

Label& Label::textAlign(TextAlign align) {
    style_.align = align;
    return restyled();
}

Label& Label::upper() {
    upper_ = true;
    return restyled();
}

Label& Label::letterSpacing(float ems) {
    style_.letterSpacing = ems;
    return restyled();
}

Label& Label::wrap(int maxLines) {
    wraps_ = true;
    style_.maxLines = maxLines;
    style_.lineHeight = 1.3f;
    return restyled();
}

Label& Label::glow(Color color) {
    glow_ = color;
    return *this;
}

void Label::useFullSize(float wrapWidth) {
    text();
    lines_.setStyle(style_);
    lines_.setMaxWidth(wrapWidth);
    fittedTo_.reset();
}

float Label::naturalWidth() {
    useFullSize(0);
    return lines_.naturalWidth();
}

// Needs no shaping unless it wraps, which keeps long lists quick to measure.
float Label::naturalHeight(float width) {
    if (wraps_) useFullSize(width + SLACK.x);
    const auto lines = wraps_ ? lines_.lineCount() : std::ranges::count(text(), '\n') + 1;
    return float(std::max<ptrdiff_t>(lines, 1)) * style_.size * style_.lineHeight;
}

void Label::fitTo(Vec2 room) {
    useFullSize(0);
    TextStyle fitted = style_;
    fitted.size = lines_.bestFitSize(room + SLACK, minFontSize(), wraps_);
    if (wraps_) {
        const int linesOfRoom = std::max(1, int((room.y + SLACK.y) / (fitted.size * fitted.lineHeight)));
        fitted.maxLines = fitted.maxLines > 0 ? std::min(fitted.maxLines, linesOfRoom) : linesOfRoom;
    } else {
        fitted.maxLines = int(std::ranges::count(text(), '\n')) + 1;
    }
    if (fitted.align == TextAlign::Center && hugsTheLeft(box())) fitted.align = TextAlign::Left;
    lines_.setStyle(fitted);
    lines_.setMaxWidth(room.x + SLACK.x);
    fittedTo_ = room;
}

void Label::paint(Painter& painter, const Rect& rect) {
    const Paint paint = shownPaint();
    if (text().empty() || rect.isEmpty() || (paint.from.a <= 0 && paint.to.a <= 0)) return;
    if (fittedTo_ != rect.size()) fitTo(rect.size());
    if (glow_) painter.textGlow(lines_, rect, glow_->withAlpha(glow_->a * paint.from.a));
    painter.text(lines_, rect, paint);
}
