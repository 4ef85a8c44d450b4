// A cheap, copyable handle to a picture. It needs no graphics context: pixels are sent there when first drawn, and a
// large picture is freed soon after its last handle goes.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/math.h"

struct Bitmap;
struct PictureData;

/// The margins of a nine-slice picture that do not stretch, in its own pixels.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Borders all(float margin) { return {margin, margin, margin, margin}; }
    bool operator==(const Borders&) const = default;
};

class Picture {
public:
    Picture() = default;

    /// The resource pictures/NAME.png, as in "icons/gem". A missing one is logged and gives an empty handle.
    static Picture load(std::string_view name);
    static bool exists(std::string_view name);

    /// PNG or JPEG from outside. Empty when it is damaged or unreasonably large; reduced to 512 pixels a side at most.
    static Picture fromBytes(std::string_view bytes);
    static Picture fromFile(const std::filesystem::path& file);
    /// The same on another thread, for a routine that cannot spare the frame.
    static std::future<Picture> fromFileInBackground(std::filesystem::path file);
    /// Any work that ends in a picture, on another thread.
    static std::future<Picture> inBackground(std::function<Picture()> make);
    /// Whether one of those is still at work, for a test that lets it finish before the next frame.
    static bool isDecoding();

    /// Pixels made in code.
    static Picture fromBitmap(Bitmap bitmap);

    /// The same pixels with nine-slice borders.
    Picture sliced(Borders borders) const;
    Picture sliced(float margin) const { return sliced(Borders::all(margin)); }

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& name() const;  // empty unless it is a resource
    Vec2 size() const;                // pixels
    const Borders& borders() const { return borders_; }

    /// `uv` runs from (0, 0) at the bottom left to (1, 1). Outside, the alpha is 0.
    float alphaAt(Vec2 uv) const;

    /// The bytes of a PNG file; empty for an empty handle.
    std::string toPng() const;

    /// Has the picture made ready for the world's cameras over the next drawn frames, so that its first appearance
    /// costs nothing. Renderers do this for the pictures they are given, even while inactive.
    void warmUp() const;

    const std::shared_ptr<PictureData>& data() const { return data_; }

private:
    explicit Picture(std::shared_ptr<PictureData> data) : data_(std::move(data)) {}

    std::shared_ptr<PictureData> data_;
    Borders borders_;
};
