/*
 * Packs pictures into the pages of a texture atlas. A page is cut into shelves from the top down,
 * and each shelf is filled from left to right; nothing is taken out singly, only all at once by
 * `clear`. Every page begins with a small white cell, so plain white can be had from whichever
 * texture is in use. Regions handed out before a `clear` no longer hold their pictures once their
 * room is filled again.
 */
#include "engine/render/gpu/atlas.h"

namespace {

constexpr int SHELF_STEP = 8;

int roundedUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// Repeats the edge pixels outward, so that filtering never reaches a neighbour.
Bitmap padded(const Bitmap& bitmap, int margin, BitmapSize size) {
    Bitmap cell(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        const int row = std::clamp(y - margin, 0, bitmap.height - 1);
        for (int x = 0; x < size.width; ++x)
            cell.at(x, y) = bitmap.at(std::clamp(x - margin, 0, bitmap.width - 1), row);
    }
    return cell;
}

}  // namespace

// Every page is tried for a close fit before any for a loose one. If even a new page has too
// little height left beside its white cell, `value()` throws.
Region Atlas::add(const Bitmap& bitmap) {
    for (Page& page : pages_) {
        if (const auto region = place(page, bitmap, Fit::Snug)) return *region;
    }
    // A shelf too tall for the picture wastes some room, but far less than a new page would.
    for (Page& page : pages_) {
        if (const auto region = place(page, bitmap, Fit::Loose)) return *region;
    }
    return place(addPage(), bitmap, Fit::Snug).value();
}

Region Atlas::white(unsigned texture) {
    for (const Page& page : pages_) {
        if (page.texture->id() == texture) return page.white;
    }
    // An unknown texture gets the first page's white, so the caller has to use the texture named
    // in the region.
    return pages_.empty() ? addPage().white : pages_.front().white;
}

float Atlas::usage() const {
    // Counted in pages, by the height given to shelves: three pages with the last half filled make
    // 2.5.
    return pages_.empty() ? 0 : float(pages_.size() - 1) + float(pages_.back().filled) / pageSize_.height;
}

void Atlas::clear() {
    if (pages_.empty()) return;
    pages_.resize(1);
    beginPage(pages_.front());
}

Atlas::Page& Atlas::addPage() {
    Page& page = pages_.emplace_back(Page{std::make_unique<Texture>(pageSize_, levels_)});
    beginPage(page);
    return page;
}

void Atlas::beginPage(Page& page) const {
    page.shelves.clear();
    page.filled = 0;
    page.white = place(page, Bitmap(2, 2, {255, 255, 255, 255}), Fit::Snug).value();
    // Shrunk to the middle of the cell, so that every corner of a shape samples the same white
    // point.
    page.white.bottomLeft = page.white.topRight = page.white.at(Vec2(0.5f));
}

std::optional<Region> Atlas::place(Page& page, const Bitmap& bitmap, Fit fit) const {
    const int margin = 1 << (levels_ - 1);  // one pixel of the smallest level
    // With four levels the margin is 8, and a picture 10 wide takes 10 + 16 = 26, rounded up to
    // 32. Whole multiples of the margin keep neighbours in a shelf from sharing a pixel of the
    // smallest level.
    const BitmapSize cell{roundedUp(bitmap.width + 2 * margin, margin), roundedUp(bitmap.height + 2 * margin, margin)};
    const int height = roundedUp(cell.height, SHELF_STEP);

    const auto fits = [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.filled + cell.width <= pageSize_.width &&
               (fit == Fit::Loose || candidate.height <= height * 3 / 2);
    };
    auto shelf = page.shelves.end();
    for (auto candidate = page.shelves.begin(); candidate != page.shelves.end(); ++candidate) {
        // The lowest shelf that fits wastes the least; among equals the first is kept.
        if (fits(*candidate) && (shelf == page.shelves.end() || candidate->height < shelf->height)) shelf = candidate;
    }
    if (shelf == page.shelves.end()) {
        // A loose search never opens a shelf. It runs only after the snug one has failed on every
        // page, and so found no room for a new shelf either.
        if (fit == Fit::Loose || page.filled + height > pageSize_.height) return std::nullopt;
        shelf = page.shelves.insert(shelf, {page.filled, height});
        page.filled += height;
    }

    page.texture->write(padded(bitmap, margin, cell), shelf->filled, shelf->y);
    const Vec2 topLeft(shelf->filled + margin, shelf->y + margin);
    const Vec2 pageSize(pageSize_.width, pageSize_.height);
    shelf->filled += cell.width;
    // Rows run from the top, so the bottom edge has the greater y. The margin lies outside the
    // region.
    return Region{page.texture->id(), levels_ > 1 ? Sampling::Mipmapped : Sampling::Flat,
                  (topLeft + Vec2(0, bitmap.height)) / pageSize, (topLeft + Vec2(bitmap.width, 0)) / pageSize};
}
