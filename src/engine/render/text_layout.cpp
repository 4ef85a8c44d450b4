/*
 * Lays text out in two stages that run only when a result is asked for. shape() decodes the text
 * into paragraphs and measures each as a single line; wrap() cuts those into lines_ and glyphs_.
 * Setters merely clear shaped_ or wrapped_, and the const getters redo what is stale, which is why
 * the results are mutable. Widths stay in ems until a getter multiplies them by the style's size,
 * so a new size needs new wrapping but no new shaping.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/fonts.h"

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;
constexpr float CAP_HEIGHT = 0.727f;    // ems; capitals are centred in their line
constexpr float ELLIPSIS_WIDTH = 1.0f;  // ems, generously
constexpr float TOLERANCE = 0.002f;     // ems; a box as wide as the measured text must not wrap it

// Takes one UTF-8 character off the front of `text`, which must not be empty. The bytes C3 A9 have
// two leading ones, so the lead gives 3 and the result is 3 << 6 | 0x29 = 0xE9. Control characters
// become spaces. A byte that does not continue the sequence is left in place, to be read as the
// start of the next character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead < ' ' ? U' ' : lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : REPLACEMENT_CHARACTER;
}

float widthLimit(float width, float size) {
    return width > 0 ? width / size + TOLERANCE : std::numeric_limits<float>::infinity();
}

// The end of the longest stretch from `begin`, of one character at least, that is no wider than `limit`.
size_t fittingEnd(std::span<const float> advances, size_t begin, float limit) {
    // The first character is taken even if it is too wide, so that callers' loops move on. A
    // character without an advance stays with the one before it.
    size_t end = begin;
    for (float width = 0; end < advances.size(); ++end) {
        width += advances[end];
        if (width > limit && end > begin && advances[end] > 0) break;
    }
    return end;
}

struct LineBreak {
    size_t end = 0;
    size_t next = 0;
    bool splitsWord = false;
};

// Steps back from the last character that fits to a space or to just after a hyphen. In "ab
// cd-ef", room for seven characters gives "ab cd-" and then "ef"; room for four gives "ab", and
// the next line starts at "cd".
LineBreak findBreak(std::u32string_view characters, std::span<const float> advances, size_t begin, float limit) {
    const size_t fitting = fittingEnd(advances, begin, limit);
    // Returning here also keeps characters[end] below within range.
    if (fitting == characters.size()) return {fitting, fitting};
    size_t end = fitting;
    while (end > begin && characters[end] != ' ' && characters[end - 1] != '-') --end;
    if (end == begin) return {fitting, fitting, true};
    // Spaces at the break belong to neither line. If nothing but spaces follows, the search finds
    // nothing and `next` becomes the length.
    return {end, std::min(characters.find_first_not_of(U' ', end), characters.size())};
}

// The share of the spare width that goes to the left of the line.
float alignmentFraction(TextAlign align, bool rightToLeft) {
    switch (align) {
        case TextAlign::Left: return 0;
        case TextAlign::Right: return 1;
        case TextAlign::Start: return rightToLeft ? 1 : 0;
        case TextAlign::End: return rightToLeft ? 0 : 1;
        case TextAlign::Center: break;
    }
    return 0.5f;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float maxWidth)
    : text_(text), style_(style), maxWidth_(maxWidth) {}

void TextLayout::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // wrapped_ needs no clearing here, because shape() clears it.
    shaped_ = false;
}

void TextLayout::setStyle(const TextStyle& style) {
    // Only these two fields change the glyphs or advances. Alignment and line height are read when
    // a position or size is asked for.
    if (style.font != style_.font || style.letterSpacing != style_.letterSpacing) shaped_ = false;
    if (style.size != style_.size || style.maxLines != style_.maxLines) wrapped_ = false;
    style_ = style;
}

void TextLayout::setMaxWidth(float maxWidth) {
    if (maxWidth != maxWidth_) wrapped_ = false;
    maxWidth_ = maxWidth;
}

Vec2 TextLayout::size() const {
    float width = 0;
    for (const Line& line : lines()) width = std::max(width, line.width);
    return Vec2(width, lineCount() * style_.lineHeight) * style_.size;
}

float TextLayout::naturalWidth() const {
    shape();
    float width = 0;
    for (const Paragraph& paragraph : paragraphs_) width = std::max(width, paragraph.width);
    return width * style_.size;
}

int TextLayout::lineCount() const {
    return static_cast<int>(lines().size());
}

float TextLayout::bestFitSize(Vec2 box, float minSize, bool wrap) const {
    shape();
    // Steps down by 1 without shaping again. If nothing above minSize fits, the result is minSize
    // untested, or the style's size if that is smaller.
    for (float size = style_.size; size > minSize; size -= 1) {
        if (fits(box, size, wrap)) return size;
    }
    return std::min(minSize, style_.size);
}

bool TextLayout::fits(Vec2 box, float size, bool wrap) const {
    const float limit = box.x / size + TOLERANCE;
    int count = 0;
    for (const Paragraph& paragraph : paragraphs_) {
        ++count;
        if (paragraph.width <= limit) continue;
        if (!wrap) return false;
        // The paragraph's first line is already counted and the break skips the increment, so a
        // paragraph of three lines adds two here.
        for (size_t begin = 0;; ++count) {
            const LineBreak cut = findBreak(paragraph.characters, paragraph.advances, begin, limit);
            if (cut.splitsWord) return false;
            begin = cut.next;
            if (begin == paragraph.characters.size()) break;
        }
    }
    if (style_.maxLines > 0 && count > style_.maxLines) return false;
    // The leading above the first line and below the last may stand outside the box.
    return (count - 1) * style_.lineHeight + 1 <= box.y / size + TOLERANCE;
}

std::span<const TextLayout::Line> TextLayout::lines() const {
    wrap();
    return lines_;
}

std::span<const PlacedGlyph> TextLayout::glyphs(const Line& line) const {
    // Does not lay anything out itself: `line` must come from lines() with no change to the text,
    // style or width since.
    return std::span(glyphs_).subspan(line.firstGlyph, line.glyphCount);
}

Vec2 TextLayout::lineOrigin(size_t line, const Rect& box) const {
    const Line& placed = lines()[line];
    const float lineHeight = style_.lineHeight * style_.size;
    const float spareWidth = box.width() - placed.width * style_.size;
    const float spareHeight = box.height() - lineCount() * lineHeight;
    // Relies on the order Top, Middle, Bottom, which gives 0, 0.5 and 1 of the spare height. That
    // is negative when the text is taller than the box, and Middle then overflows equally at both
    // ends.
    const float top = box.max.y - spareHeight * 0.5f * static_cast<int>(style_.verticalAlign);
    // One line of size 100 in a box from 0 to 120 has its middle at 60 and its baseline at 60 -
    // 36.35 = 23.65, so capitals reach 96.35.
    return {box.min.x + spareWidth * alignmentFraction(style_.align, placed.rightToLeft),
            top - (line + 0.5f) * lineHeight - CAP_HEIGHT / 2 * style_.size};
}

void TextLayout::shape() const {
    if (shaped_) return;
    shaped_ = true;
    wrapped_ = false;
    // One more than the line feeds, so even empty text has a paragraph. Resizing lets the
    // remaining paragraphs keep their buffers.
    paragraphs_.resize(std::ranges::count(text_, '\n') + 1);
    std::string_view rest = text_;
    for (Paragraph& paragraph : paragraphs_) {
        paragraph.characters.clear();
        while (!rest.empty() && rest.front() != '\n') paragraph.characters += takeCharacter(rest);
        // Drops the line feed that ended the paragraph.
        if (!rest.empty()) rest.remove_prefix(1);
        paragraph.rightToLeft = fonts::startsRightToLeft(paragraph.characters);
        paragraph.glyphs.clear();
        paragraph.width =
            fonts::shape(paragraph.characters, style_, paragraph.rightToLeft, paragraph.glyphs, &paragraph.advances);
    }
}

void TextLayout::wrap() const {
    // Has to come before the test of wrapped_, which it clears whenever it shapes anew.
    shape();
    if (wrapped_) return;
    wrapped_ = true;
    lines_.clear();
    glyphs_.clear();
    if (text_.empty()) return;

    const float limit = widthLimit(maxWidth_, style_.size);
    for (const Paragraph& paragraph : paragraphs_) {
        const size_t length = paragraph.characters.size();
        size_t begin = 0;
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            const LineBreak cut = paragraph.width <= limit
                                      ? LineBreak{length, length}
                                      : findBreak(paragraph.characters, paragraph.advances, begin, limit);
            const bool moreFollows = cut.next < length || &paragraph != &paragraphs_.back();
            // This is the last line allowed and text remains. A maxLines of 0 never matches, as
            // the left side is at least 1.
            if (moreFollows && std::ssize(lines_) + 1 == style_.maxLines) {
                addLine(paragraph, begin, fittingEnd(paragraph.advances, begin, limit - ELLIPSIS_WIDTH), true);
                return;
            }
            addLine(paragraph, begin, cut.end, false);
            begin = cut.next;
        } while (begin < length);
    }
}

void TextLayout::addLine(const Paragraph& paragraph, size_t begin, size_t end, bool ellipsis) const {
    Line line{glyphs_.size(), 0, paragraph.width, paragraph.rightToLeft};
    // An uncut paragraph reuses the glyphs and width that shape() found.
    if (end - begin == paragraph.characters.size() && !ellipsis) {
        glyphs_.insert(glyphs_.end(), paragraph.glyphs.begin(), paragraph.glyphs.end());
    } else {
        // Joining and the order of words depend on where a line ends, so it is shaped by itself.
        std::u32string characters = paragraph.characters.substr(begin, end - begin);
        while (characters.ends_with(U' ')) characters.pop_back();
        if (ellipsis) characters += U'…';
        line.width = fonts::shape(characters, style_, paragraph.rightToLeft, glyphs_);
    }
    // Shaping appends to glyphs_, so the growth since firstGlyph is this line's share.
    line.glyphCount = glyphs_.size() - line.firstGlyph;
    lines_.push_back(line);
}
