// Large textures that small pictures share, so that they can be drawn together.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gpu/gl_objects.h"
#include "engine/scene/math.h"

/// Where a picture lies in a texture.
struct Region {
    unsigned texture = 0;
    Sampling sampling = Sampling::Flat;
    Vec2 bottomLeft{0, 1};
    Vec2 topRight{1, 0};
    bool opaque = false;  // known to need no blending

    explicit operator bool() const { return texture != 0; }
    Vec2 at(Vec2 share) const { return bottomLeft + (topRight - bottomLeft) * share; }
};

class Atlas {
public:
    static constexpr int MAX_SIDE = 384;

    Atlas(BitmapSize pageSize, int levels) : pageSize_(pageSize), levels_(levels) {}

    static bool takes(BitmapSize size) { return std::max(size.width, size.height) <= MAX_SIDE; }
    Region add(const Bitmap& bitmap);
    /// A white spot, which every page has: on the page that is `texture` if there is one.
    Region white(unsigned texture);

    /// How many pages are filled, as a fraction.
    float usage() const;
    /// Keeps the first page's texture, which is slow to make.
    void clear();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
    };
    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int filled = 0;
        Region white;
    };

    /// Snug opens a new shelf where no shelf is near the picture's height; loose takes the lowest shelf it fits in.
    enum class Fit { Snug, Loose };

    Page& addPage();
    void beginPage(Page& page) const;
    std::optional<Region> place(Page& page, const Bitmap& bitmap, Fit fit) const;

    BitmapSize pageSize_;
    int levels_;
    std::vector<Page> pages_;
};
