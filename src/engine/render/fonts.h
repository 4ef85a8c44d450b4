// The game's typefaces: characters to positioned glyphs, and glyphs to pixels.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"

namespace fonts {

/// Reads every face now, not in the midst of a frame. Throws std::runtime_error with one line for the player.
void load();

/// Whether the first letter belongs to a script that runs from right to left.
bool startsRightToLeft(std::u32string_view text);

/// Appends the glyphs of one line from left to right and returns its width in ems. `advances`, when given, receives
/// the width that each character adds.
float shape(std::u32string_view line, const TextStyle& style, bool rightToLeft, std::vector<PlacedGlyph>& glyphs,
            std::vector<float>* advances = nullptr);

struct GlyphImage {
    Bitmap bitmap;  // white, with a clear margin; empty for a glyph without ink
    Rect bounds{};  // ems from the glyph's origin
};

GlyphImage rasterise(uint8_t face, uint32_t glyph, int pixelsPerEm, bool blurred);

}  // namespace fonts
