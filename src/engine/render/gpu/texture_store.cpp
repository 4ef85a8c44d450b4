#include "engine/render/gpu/texture_store.h"

#include <malloc.h>

#include <bit>

#include "engine/render/fonts.h"
#include "engine/render/picture_data.h"

namespace {

// Long enough for a picture that is only swapped out for a moment to stay.
constexpr int GRACE_FRAMES = 180;
constexpr int MIN_FRAMES_BETWEEN_CLEARS = 600;
constexpr int BACKDROP_SIDE = 1100;
// Warming up stops for the frame once it has decoded this much, so that a scene with many skies opens without delay.
constexpr int WARM_UP_PIXELS_A_FRAME = 100'000;

// The store holds one reference, and the table of resources another.
bool isWanted(const std::shared_ptr<PictureData>& picture) {
    return picture.use_count() > (picture->name.empty() ? 1 : 2);
}

}  // namespace

Region TextureStore::flat(const Picture& picture, float density) {
    const Key& data = picture.data();
    const int level = std::bit_width(unsigned(std::clamp(density * 0.95f, 1.0f, float(1 << (FLAT_LEVELS - 1))))) - 1;
    if (!Atlas::takes({data->size.width >> level, data->size.height >> level})) {
        return own(data, level == 0 ? Sampling::Flat : Sampling::Mipmapped);
    }
    Region& region = entries_[data].flat[level];
    if (!region) {
        Bitmap bitmap = data->pixels();
        for (int i = 0; i < level; ++i) bitmap = bitmap.halved();
        region = flatAtlas_.add(bitmap);
    }
    return region;
}

Region TextureStore::deep(const Picture& picture) {
    return deep(picture.data());
}

Region TextureStore::deep(const Key& picture) {
    if (!Atlas::takes(picture->size)) return own(picture, Sampling::Mipmapped);
    Region& region = entries_[picture].deep;
    if (!region) region = deepAtlas_.add(picture->pixels());
    return region;
}

Region TextureStore::repeating(const Picture& picture) {
    return own(picture.data(), Sampling::Repeating);
}

Region TextureStore::own(const Key& picture, Sampling sampling) {
    // A backdrop is shown at about its own size: smaller levels would only cost memory, and time for every pixel.
    const int side = std::max(picture->size.width, picture->size.height);
    const bool isBackdrop = side >= BACKDROP_SIDE;
    if (isBackdrop && sampling == Sampling::Mipmapped) sampling = Sampling::Flat;

    Entry& entry = entries_[picture];
    if (!entry.own) {
        Bitmap bitmap = picture->pixels();
        entry.opaque = bitmap.isOpaque();
        const int levels = isBackdrop ? 1 : std::bit_width(unsigned(side));
        entry.own = std::make_unique<Texture>(picture->size, levels);
        entry.own->write(std::move(bitmap));
    }
    return {.texture = entry.own->id(), .sampling = sampling, .opaque = entry.opaque};
}

// Glyphs come in few sizes, each somewhat larger than shown, so they are sharp between pixels and while they grow.
int TextureStore::glyphResolution(float pixelsPerEm, bool blurred) {
    constexpr std::array SIZES{24, 34, 48, 68, 96, 136, 192};
    if (blurred) return SIZES[1];
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * 1.3f, 68.0f));
    return *std::find_if(SIZES.begin(), SIZES.end() - 1, [wanted](int size) { return size >= wanted; });
}

const TextureStore::Glyph& TextureStore::glyph(const PlacedGlyph& placed, int pixelsPerEm, bool blurred) {
    const uint64_t key = uint64_t(placed.index) << 32 | pixelsPerEm << 16 | placed.face << 8 | int(blurred);
    const auto [found, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        fonts::GlyphImage image = fonts::rasterise(placed.face, placed.index, pixelsPerEm, blurred);
        while (!Atlas::takes({image.bitmap.width, image.bitmap.height})) image.bitmap = image.bitmap.halved();
        if (!image.bitmap.pixels.empty()) found->second = {flatAtlas_.add(image.bitmap), image.bounds};
    }
    return found->second;
}

void TextureStore::beginFrame() {
    releaseUnwanted(GRACE_FRAMES);
    // Text spread over two pages costs many draw calls; starting afresh costs one slow frame.
    if (++framesSinceFlatClear_ > MIN_FRAMES_BETWEEN_CLEARS && flatAtlas_.usage() > 1) clearFlatAtlas();
    takeWarmUpOrders();
    warmUp();
}

bool TextureStore::needsWarmUp(const std::weak_ptr<PictureData>& waiting) {
    if (waiting.expired()) return false;
    const auto& [picture, entry] = *entries_.try_emplace(waiting.lock()).first;
    return !entry.deep && !entry.own && isWanted(picture);
}

void TextureStore::takeWarmUpOrders() {
    bool isNewScene = false;
    for (const auto& order : PictureData::warmUpQueue()) {
        if (const auto picture = order.lock()) picture->awaitsWarmUp = false;
        if (!needsWarmUp(order)) continue;
        isNewScene |= !Atlas::takes(order.lock()->size);
        toWarmUp_.push_back(order);
    }
    PictureData::warmUpQueue().clear();
    if (!isNewScene) return;

    // A new large picture means a new scene: the time to drop the last one's, when a slow frame goes unseen.
    releaseUnwanted(0);
    if (flatAtlas_.usage() > 0.6f) clearFlatAtlas();
    if (deepAtlas_.usage() > 0.6f) repackDeepAtlas();
    owesTrim_ = true;
}

void TextureStore::warmUp() {
    warmedUp_.clear();
    for (int pixels = 0; pixels < WARM_UP_PIXELS_A_FRAME && !toWarmUp_.empty(); toWarmUp_.pop_front()) {
        if (!needsWarmUp(toWarmUp_.front())) continue;
        const Key picture = toWarmUp_.front().lock();
        warmedUp_.push_back(deep(picture));
        pixels += picture->size.width * picture->size.height;
    }
    // Or the heap would keep the room that decoding took.
    if (toWarmUp_.empty() && std::exchange(owesTrim_, false)) malloc_trim(0);
}

void TextureStore::releaseUnwanted(int afterFrames) {
    for (auto next = entries_.begin(); next != entries_.end();) {
        auto& [picture, entry] = *next;
        entry.framesUnwanted = isWanted(picture) ? 0 : entry.framesUnwanted + 1;
        const bool expired = entry.framesUnwanted > afterFrames;
        if (expired) entry.own.reset();
        // A resource keeps its place in an atlas, which nothing else could take, for when it is loaded again.
        next = expired && picture->name.empty() ? entries_.erase(next) : std::next(next);
    }
}

void TextureStore::clearFlatAtlas() {
    flatAtlas_.clear();
    glyphs_.clear();
    for (auto& [picture, entry] : entries_) entry.flat = {};
    framesSinceFlatClear_ = 0;
}

void TextureStore::repackDeepAtlas() {
    deepAtlas_.clear();
    for (auto& [picture, entry] : entries_) {
        if (std::exchange(entry.deep, {})) toWarmUp_.push_back(picture);
    }
}
