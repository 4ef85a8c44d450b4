// Plain text, shaped, ordered by its direction, wrapped and measured. It needs no graphics context.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

enum class Font : uint8_t { Bold, Regular, Medium, BoldItalic };

/// Start and End follow the text's own direction: Start is the right side for Arabic.
enum class TextAlign : uint8_t { Left, Center, Right, Start, End };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 32;  // of the em, in the caller's units
    Font font = Font::Bold;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float letterSpacing = 0;  // ems; joined scripts ignore it
    float lineHeight = 1.2f;  // ems
    int maxLines = 0;         // 0 is any number; text that is cut off ends in an ellipsis

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    uint8_t face = 0;
    uint32_t index = 0;    // within the face; 0 when no font has the character
    uint32_t cluster = 0;  // which character of its line it shows
    Vec2 position{};       // ems from the left end of the line's baseline
};

class TextLayout {
public:
    struct Line {
        size_t firstGlyph = 0;
        size_t glyphCount = 0;
        float width = 0;  // ems
        bool rightToLeft = false;
    };

    TextLayout() = default;
    explicit TextLayout(std::string_view text, const TextStyle& style = {}, float maxWidth = 0);

    /// Setters are cheap: shaping waits until something is measured or drawn, and only happens after a change.
    void setText(std::string_view text);  // UTF-8; '\n' breaks a line
    void setStyle(const TextStyle& style);
    void setMaxWidth(float maxWidth);  // lines wrap at this width; 0 never wraps

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    float maxWidth() const { return maxWidth_; }

    Vec2 size() const;           // the widest line, and lines x line height
    float naturalWidth() const;  // the width without wrapping
    int lineCount() const;

    /// The largest size between `minSize` and the style's at which the text fits `box`, wrapped at the box's width if
    /// `wrap`, with no word split and within the style's maxLines.
    float bestFitSize(Vec2 box, float minSize, bool wrap) const;

    std::span<const Line> lines() const;
    std::span<const PlacedGlyph> glyphs(const Line& line) const;  // from left to right

    /// Where the baseline of a line begins when the text is aligned in `box` (y up).
    Vec2 lineOrigin(size_t line, const Rect& box) const;

private:
    /// The text between two line breaks, shaped as one line.
    struct Paragraph {
        std::u32string characters;
        std::vector<PlacedGlyph> glyphs;
        std::vector<float> advances;  // ems, one for each character
        float width = 0;
        bool rightToLeft = false;
    };

    void shape() const;
    void wrap() const;
    void addLine(const Paragraph& paragraph, size_t begin, size_t end, bool ellipsis) const;
    bool fits(Vec2 box, float size, bool wrap) const;

    std::string text_;
    TextStyle style_;
    float maxWidth_ = 0;

    mutable bool shaped_ = false;
    mutable bool wrapped_ = false;
    mutable std::vector<Paragraph> paragraphs_;
    mutable std::vector<Line> lines_;
    mutable std::vector<PlacedGlyph> glyphs_;
};
