#include "engine/ui/label.h"

#include <cmath>

namespace {

constexpr float SLACK = 0.5f;  // so that a text fits the room that was measured for it
constexpr float SMALLEST_READABLE = 20;

char32_t capitalOf(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    if (within(U'a', U'z') || (within(U'à', U'þ') && letter != U'÷') || within(U'а', U'я')) return letter - 0x20;
    if (within(U'ѐ', U'џ')) return letter - 0x50;
    // These blocks alternate capitals and small letters.
    if (within(U'Ā', U'į') || within(U'Ŋ', U'ŷ') || within(U'Ơ', U'ơ') || within(U'Ạ', U'ỹ')) return letter & ~1u;
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž') || within(U'Ư', U'ư')) return (letter - 1) | 1;
    return letter;
}

// Such a label stays flush with its neighbours when it shrinks, wraps or is cut short.
bool hugsTheLeft(Box& box) {
    const Layout& own = box.layout();
    return own.size.x == FIT && own.anchor.value_or(Box::of(*box.node().parent()).layout().align).x == 0;
}

}  // namespace

// Every capital has as many bytes as its small letter, so the text is changed in place.
std::string toUpperCase(std::string_view text) {
    std::string result(text);
    for (size_t i = 0; i < result.size(); ++i) {
        const auto lead = uint8_t(result[i]);
        const size_t tail = lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (lead >= 0xF0 || (lead >= 0x80 && tail == 0) || i + tail >= result.size()) continue;
        const unsigned leadBits = tail == 0 ? 0x7F : 0x3F >> tail;
        char32_t letter = lead & leadBits;
        for (size_t k = 1; k <= tail; ++k) letter = letter << 6 | (uint8_t(result[i + k]) & 0x3F);
        if (letter == U'ß') {
            result.replace(i, 2, "SS");
        } else if (char32_t capital = capitalOf(letter); capital != letter) {
            for (size_t k = tail; k > 0; --k, capital >>= 6) result[i + k] = char(0x80 | (capital & 0x3F));
            result[i] = char((lead & ~leadBits) | capital);
        }
    }
    return result;
}

Label::Label(Text text, float fontSize, Color color) : source_(std::move(text)), style_{.size = fontSize} {
    setColor(color);
}

const std::string& Label::text() {
    if (translatedAt_ != translation::revision()) {
        translatedAt_ = translation::revision();
        lines_.setText(upper_ ? toUpperCase(source_.str()) : source_.str());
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
    if (wraps_) useFullSize(width + SLACK);
    const auto lines = wraps_ ? lines_.lineCount() : std::ranges::count(text(), '\n') + 1;
    return float(std::max<ptrdiff_t>(lines, 1)) * style_.size * style_.lineHeight;
}

void Label::fitTo(Vec2 room) {
    useFullSize(0);
    TextStyle fitted = style_;
    fitted.size = lines_.bestFitSize(room + SLACK, minFontSize(), wraps_);
    if (wraps_) {
        const int linesOfRoom = std::max(1, int((room.y + SLACK) / (fitted.size * fitted.lineHeight)));
        fitted.maxLines = fitted.maxLines > 0 ? std::min(fitted.maxLines, linesOfRoom) : linesOfRoom;
    } else {
        fitted.maxLines = int(std::ranges::count(text(), '\n')) + 1;
    }
    if (fitted.align == TextAlign::Center && hugsTheLeft(box())) fitted.align = TextAlign::Left;
    lines_.setStyle(fitted);
    lines_.setMaxWidth(room.x + 2 * SLACK);
    fittedTo_ = room;
}

void Label::paint(Painter& painter, const Rect& rect) {
    if (text().empty() || rect.isEmpty() || (paint_.from.a <= 0 && paint_.to.a <= 0)) return;
    if (fittedTo_ != rect.size()) fitTo(rect.size());
    if (glow_) painter.textGlow(lines_, rect, glow_->withAlpha(glow_->a * alpha()));
    painter.text(lines_, rect, paint_);
}
