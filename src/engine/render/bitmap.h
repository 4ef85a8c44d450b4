// Pixels in memory, and their way to and from picture files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct BitmapSize {
    int width = 0;
    int height = 0;

    bool operator==(const BitmapSize&) const = default;
};

/// Rows run from the top. Colours are premultiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});

    /// The size that a PNG or JPEG file declares in its header.
    static std::optional<BitmapSize> measure(std::string_view bytes);
    /// Nothing when the file is damaged, of another format, or over 4096 pixels a side.
    static std::optional<Bitmap> decode(std::string_view bytes);
    std::string toPng() const;

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    bool isOpaque() const;
    Bitmap halved() const;
};
