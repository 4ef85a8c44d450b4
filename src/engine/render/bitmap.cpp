/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels, and such pixels back into PNG. Decoding
 * checks the declared size first, and for a PNG the chain of chunks, before SDL_image sees the
 * bytes; the surface it gives is then converted to one format, copied row by row and
 * premultiplied. Writing undoes the premultiplying on a copy, so the bitmap itself stays as it
 * was.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int MAX_SIDE = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

// Reads `length` bytes, at most four, the highest first: 0x01 0x00 gives 256. `substr` throws when
// `at` lies past the end, so callers check their offsets beforehand.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (char byte : bytes.substr(at, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// Every chunk within the bytes, up to the closing one. The decoder would read on past the end of a cut file forever.
bool isWholePng(std::string_view bytes) {
    constexpr size_t FRAME = 12;  // length, type and checksum
    for (size_t at = 8; at + FRAME <= bytes.size();) {
        const uint32_t length = bigEndian(bytes, at, 4);
        // The loop's condition keeps this subtraction from wrapping below zero. Comparing `at +
        // FRAME + length` instead could overflow where size_t has 32 bits.
        if (length > bytes.size() - at - FRAME) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        // A header chunk with 13 bytes of data takes `at` from 8 to 33, where the next chunk's
        // length stands.
        at += FRAME + length;
    }
    return false;
}

std::optional<BitmapSize> checkedSize(uint32_t width, uint32_t height) {
    // Compared while still unsigned, so a size above the range of int is refused here and does not
    // turn negative in the casts.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return BitmapSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<BitmapSize> measureJpeg(std::string_view bytes) {
    size_t at = 2;
    // Nine bytes reach from a segment's marker to the end of the width in a frame header, so the
    // reads below stay inside.
    while (at + 9 <= bytes.size() && bytes[at] == '\xff') {
        const uint32_t marker = bigEndian(bytes, at + 1, 1);
        // 0xc0 to 0xcf start a frame, save for these three, which share the range but carry no
        // size.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After marker, length and one byte of precision comes the height, and only then the
        // width.
        if (startsFrame) return checkedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // A marker without a length could hide the real frame header from this walk.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
        // A second 0xff is mere filling and is stepped over alone. Any other length counts its own
        // two bytes but not the marker: a length of 16 moves on by 18.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Rounds to the nearest by adding half the denominator. The cap matters when premultiplying is
// undone: a channel of 200 with an alpha of 100 would come to 510.
uint8_t scaled(int channel, int numerator, int denominator) {
    return static_cast<uint8_t>(std::min(255, (channel * numerator + denominator / 2) / denominator));
}

Pixel scaled(Pixel pixel, int numerator, int denominator) {
    return {scaled(pixel.r, numerator, denominator), scaled(pixel.g, numerator, denominator),
            scaled(pixel.b, numerator, denominator), pixel.a};
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

std::optional<BitmapSize> Bitmap::measure(std::string_view bytes) {
    if (bytes.starts_with("\xff\xd8")) return measureJpeg(bytes);
    if (!isPng(bytes) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return checkedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    if (!measure(bytes) || (isPng(bytes) && !isWholePng(bytes))) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Neither loader closes the stream, so it is closed by hand below, whether or not the picture
    // could be read.
    Surface surface(isPng(bytes) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted copy is made before `reset` frees the surface it is made from. A failed
        // conversion leaves null, which the next check catches.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // A surface's rows may be padded, so each is found by the pitch and not by the width.
        const char* row = static_cast<const char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
    }
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a != 255) pixel = scaled(pixel, pixel.a, 255);
    }
    return bitmap;
}

std::string Bitmap::toPng() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing. A channel of 64 with an alpha of
        // 128 becomes 128, and decoding brings it back to 64.
        if (pixel.a != 0 && pixel.a != 255) pixel = scaled(pixel, 255, pixel.a);
    }
    // The surface borrows the pixels of `straight`, which therefore has to outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return {};

    std::string png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    // The encoder's output goes straight onto the end of `png`, whose address the stream carries
    // in its spare field.
    stream.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return png;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::halved() const {
    // An odd last row or column is left out: a width of 5 gives 2, from columns 0 to 3. A side of
    // 1 stays 1, and the clamps below then count its only pixel twice.
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const Pixel block[] = {at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)};
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum = block[0].*channel + block[1].*channel + block[2].*channel + block[3].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}
