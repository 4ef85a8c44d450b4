/*
 * Shapes lines of text with Raqm into glyphs placed in ems, and renders single glyphs with
 * FreeType into white bitmaps. Both sides share one set of faces, opened when first asked for, and
 * a glyph's face number leads from the shaped line back to the face that draws it. Each face has
 * one current size, which shaping and rendering set anew, so a face has to be fetched through
 * `sized` before each use.
 */
#include "engine/render/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "engine/io/files.h"

namespace fonts {
namespace {

// The first four are in the order of Font.
constexpr std::array FACE_FILES{"Inter-Bold.otf",       "Inter-Regular.otf",       "Inter-Medium.otf",
                                "Inter-BoldItalic.otf", "NotoSansArabic-Bold.ttf", "NotoSansArabic-Regular.ttf"};
// Places in FACE_FILES, which have to move along with it.
constexpr uint8_t ARABIC_BOLD = 4;
constexpr uint8_t ARABIC_REGULAR = 5;

// Text is shaped once, unhinted, at this size, and scaled to any other.
constexpr int SHAPING_PIXELS = 256;
// FreeType counts in 64ths of a pixel, so an em is 64 x 256 = 16384 units, and an advance of 8192
// is half an em.
constexpr float EMS_PER_SHAPING_UNIT = 1.0f / (64 * SHAPING_PIXELS);
constexpr int LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

class Faces {
public:
    Faces() { FT_Init_FreeType(&library_); }
    // Closes the faces opened from the library too.
    ~Faces() { FT_Done_FreeType(library_); }

    FT_Face sized(uint8_t face, int pixelsPerEm) {
        FT_Face& slot = faces_[face];
        if (!slot) {
            const files::Path file = files::resourceFolder() / "fonts" / FACE_FILES[face];
            if (FT_New_Face(library_, file.c_str(), 0, &slot) != 0) {
                throw std::runtime_error("Cannot read the font " + file.string());
            }
        }
        // Asking for another size changes the face for everyone who holds it, since the same
        // FT_Face is handed out each time.
        if (slot->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(slot, 0, pixelsPerEm);
        return slot;
    }

    uint8_t numberOf(FT_Face face) const {
        return static_cast<uint8_t>(std::ranges::find(faces_, face) - faces_.begin());
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, FACE_FILES.size()> faces_{};
};

Faces& faces() {
    static Faces instance;
    return instance;
}

bool isRightToLeft(char32_t c) {
    return (c >= 0x590 && c <= 0x8ff) || (c >= 0xfb1d && c <= 0xfdff) || (c >= 0xfe70 && c <= 0xfefc);
}

bool isLeftToRightLetter(char32_t c) {
    // Setting bit 0x20 turns capitals into small letters. Digits, spaces and punctuation are no
    // letters, and so leave the direction open.
    if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    return c >= 0xc0 && c != U'×' && c != U'÷' && (c < 0x2000 || c > 0x2bff);
}

bool isJoiner(char32_t c) {
    return c == 0x200c || c == 0x200d;
}

FT_Face faceFor(char32_t c, Font font) {
    const bool bold = font == Font::Bold || font == Font::BoldItalic;
    // The Arabic faces have no italic or medium cut: bold italic falls back to bold, medium to
    // regular.
    const uint8_t fallback = bold ? ARABIC_BOLD : ARABIC_REGULAR;
    return faces().sized(isRightToLeft(c) ? fallback : static_cast<uint8_t>(font), SHAPING_PIXELS);
}

// One pass of a box filter over `count` values that lie `stride` apart.
void blurLine(float* values, int count, int stride, int radius) {
    // Each entry is the total of the values before it, so a window's sum is one subtraction at any
    // radius, and values already overwritten are not read again. Beyond the ends counts as 0: with
    // a radius of 1, the values 0 3 0 become 1 1 1.
    std::vector<float> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * stride];
    for (int i = 0; i < count; ++i) {
        values[i * stride] = (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) / (2 * radius + 1);
    }
}

void blur(std::vector<float>& values, int width, int height, int radius) {
    for (int y = 0; y < height; ++y) blurLine(&values[y * width], width, 1, radius);
    for (int x = 0; x < width; ++x) blurLine(&values[x], height, width, radius);
}

}  // namespace

void load() {
    for (uint8_t face = 0; face < FACE_FILES.size(); ++face) faces().sized(face, SHAPING_PIXELS);
}

bool startsRightToLeft(std::u32string_view text) {
    int isolates = 0;  // what stands within one has no say in the direction of the text around it
    for (const char32_t c : text) {
        if (c >= 0x2066 && c <= 0x2068) {
            ++isolates;
        } else if (c == 0x2069) {
            // A closing mark without an opening one must not take the count below zero, or the
            // next isolate would seem to be outside.
            isolates = std::max(0, isolates - 1);
        } else if (isolates == 0 && (isRightToLeft(c) || isLeftToRightLetter(c))) {
            return isRightToLeft(c);
        }
    }
    return false;
}

float shape(std::u32string_view line, const TextStyle& style, bool rightToLeft, std::vector<PlacedGlyph>& glyphs,
            std::vector<float>* advances) {
    // Filled before any early return, so the caller has an entry for each character even when
    // nothing is shaped.
    if (advances) advances->assign(line.size(), 0);
    if (line.empty()) return 0;

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), reinterpret_cast<const uint32_t*>(line.data()), line.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), LOAD_FLAGS);
    FT_Face face = nullptr;
    for (size_t i = 0; i < line.size(); ++i) {
        // A joiner keeps the face of the character before it, because Raqm shapes each stretch of
        // one face by itself and a change here would part the letters it stands between.
        if (!face || !isJoiner(line[i])) face = faceFor(line[i], style.font);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
    }
    if (!raqm_layout(shaper.get())) return 0;

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    float pen = 0;
    float spacing = 0;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        const Vec2 offset = Vec2(glyph.x_offset, glyph.y_offset) * EMS_PER_SHAPING_UNIT;
        // A mark has no advance, and stays over its letter however far the pen was moved on.
        const bool isMark = glyph.x_advance == 0;
        // The pen already includes the letter's spacing, which is taken back for a mark: after an
        // advance of 0.5 and a spacing of 0.1 the pen is at 0.6, and the mark is placed from 0.5.
        const Vec2 position = Vec2(isMark ? pen - spacing : pen, 0) + offset;
        glyphs.push_back({faces().numberOf(glyph.ftface), glyph.index, glyph.cluster, position});
        if (isMark) continue;
        // Scripts from right to left get no spacing, which would tear joined letters apart.
        spacing = rightToLeft || isRightToLeft(line[glyph.cluster]) ? 0 : style.letterSpacing;
        const float advance = glyph.x_advance * EMS_PER_SHAPING_UNIT + spacing;
        // When several characters melt into one glyph, its whole width goes to the character that
        // the cluster names, and the others keep 0.
        if (advances) (*advances)[glyph.cluster] += advance;
        pen += advance;
    }
    // The spacing after the last letter is not part of the width, though `advances` still holds
    // it.
    return pen - spacing;
}

GlyphImage rasterise(uint8_t face, uint32_t glyph, int pixelsPerEm, bool blurred) {
    FT_Face font = faces().sized(face, pixelsPerEm);
    if (FT_Load_Glyph(font, glyph, LOAD_FLAGS | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& ink = font->glyph->bitmap;
    if (ink.width == 0 || ink.rows == 0) return {};

    constexpr int BLUR_PASSES = 3;
    const int blurRadius = blurred ? std::max(1, pixelsPerEm / 10) : 0;
    // Each pass spreads the ink by one radius, and one more pixel stays clear. At 40 pixels an em,
    // a blurred glyph has a radius of 4 and a margin of 13.
    const int margin = 1 + BLUR_PASSES * blurRadius;
    const int width = static_cast<int>(ink.width) + 2 * margin;
    const int height = static_cast<int>(ink.rows) + 2 * margin;
    std::vector<float> coverage(static_cast<size_t>(width) * height);
    for (size_t y = 0; y < ink.rows; ++y) {
        std::copy_n(ink.buffer + y * ink.pitch, ink.width, &coverage[(y + margin) * width + margin]);
    }
    for (int pass = 0; blurred && pass < BLUR_PASSES; ++pass) blur(coverage, width, height, blurRadius);

    const float gain = blurred ? 1.5f : 1.0f;  // thin strokes would blur to almost nothing
    // The lower left corner, with y upward from the baseline. Ink 20 high whose top is at 18, with
    // a margin of 1, gives 18 + 1 - 22 = -3: one pixel below the ink's foot.
    const Vec2 corner(font->glyph->bitmap_left - margin, font->glyph->bitmap_top + margin - height);
    const auto em = static_cast<float>(pixelsPerEm);
    GlyphImage image{Bitmap(width, height), {corner / em, (corner + Vec2(width, height)) / em}};
    std::ranges::transform(coverage, image.bitmap.pixels.begin(), [gain](float value) {
        const auto level = static_cast<uint8_t>(std::clamp(value * gain, 0.0f, 255.0f));
        // White premultiplied by its coverage has the same number in all four channels.
        return Pixel{level, level, level, level};
    });
    return image;
}

}  // namespace fonts
