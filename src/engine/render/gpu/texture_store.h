// Keeps pictures and glyphs on the graphics side, from their first use until they are no longer wanted.
#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "engine/render/gpu/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/text_layout.h"

class TextureStore {
public:
    /// For the canvas: halved as often as suits a picture of which `density` pixels fall on one of the screen.
    Region flat(const Picture& picture, float density);
    /// For cameras.
    Region deep(const Picture& picture);
    /// For meshes.
    Region repeating(const Picture& picture);

    /// Plain white, if possible within the texture that is being drawn from.
    Region flatWhite(unsigned texture) { return flatAtlas_.white(texture); }
    Region deepWhite(unsigned texture) { return deepAtlas_.white(texture); }

    /// Calls `visit(region, rect)` for each inked glyph of the text aligned in `box`.
    template <class Visit>
    void forEachGlyph(const TextLayout& layout, const Rect& box, float pixelsPerUnit, bool blurred, Visit visit) {
        const float size = layout.style().size;
        const int pixelsPerEm = glyphResolution(size * pixelsPerUnit, blurred);
        const auto lines = layout.lines();
        for (size_t line = 0; line < lines.size(); ++line) {
            const Vec2 origin = layout.lineOrigin(line, box);
            for (const PlacedGlyph& placed : layout.glyphs(lines[line])) {
                const Glyph& image = glyph(placed, pixelsPerEm, blurred);
                const Vec2 pen = origin + placed.position * size;
                if (image.region)
                    visit(image.region, Rect{pen + image.bounds.min * size, pen + image.bounds.max * size});
            }
        }
    }

    /// Frees what is no longer wanted and brings in what is to be warmed up. No drawing may be pending.
    void beginFrame();
    /// What the last `beginFrame` brought in.
    std::span<const Region> warmedUp() const { return warmedUp_; }

private:
    static constexpr int FLAT_LEVELS = 5;

    struct Entry {
        std::array<Region, FLAT_LEVELS> flat;
        Region deep;
        std::unique_ptr<Texture> own;
        bool opaque = false;
        int framesUnwanted = 0;
    };
    struct Glyph {
        Region region;
        Rect bounds;
    };
    using Key = std::shared_ptr<PictureData>;

    static int glyphResolution(float pixelsPerEm, bool blurred);
    const Glyph& glyph(const PlacedGlyph& placed, int pixelsPerEm, bool blurred);
    Region deep(const Key& picture);
    Region own(const Key& picture, Sampling sampling);
    bool needsWarmUp(const std::weak_ptr<PictureData>& waiting);
    void takeWarmUpOrders();
    void warmUp();
    void releaseUnwanted(int afterFrames);
    void clearFlatAtlas();
    void repackDeepAtlas();

    std::unordered_map<Key, Entry> entries_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    Atlas flatAtlas_{{2048, 1024}, 1};
    Atlas deepAtlas_{{2048, 1024}, 4};  // room for a whole world: a track on two pages can't be batched
    std::deque<std::weak_ptr<PictureData>> toWarmUp_;
    std::vector<Region> warmedUp_;
    bool owesTrim_ = false;
    int framesSinceFlatClear_ = 0;
};
