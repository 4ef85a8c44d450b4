// A stage with an offscreen window, for tests that look at pixels.
#pragma once

#include <fmt/format.h>

#include <functional>

#include "engine/render/overlay.h"
#include "engine/render/window.h"
#include "support/stage.h"

class RenderStage : public Stage {
public:
    explicit RenderStage(int width = 200, int height = 200)
        : window({.offscreen = true, .width = width, .height = height}) {}

    /// Runs a frame and keeps its picture.
    void shoot() {
        runFrames();
        shot = window.capture();
    }

    /// At a screen point of the last shot, as 0xRRGGBB.
    uint32_t colorAt(Vec2 point) const {
        const Pixel pixel = shot.at(int(point.x), shot.height - 1 - int(point.y));
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    testing::AssertionResult shows(Vec2 point, uint32_t rgb, int tolerance = 4) const {
        const Vec4 difference = glm::abs(Color::hex(colorAt(point)).vector() - Color::hex(rgb).vector()) * 255.0f;
        if (std::max({difference.r, difference.g, difference.b}) <= tolerance + 0.5f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("({}, {}) is {:06x}", point.x, point.y, colorAt(point));
    }

    Window window;
    Bitmap shot;
};

/// An overlay made of a function.
class Painting : public Overlay {
public:
    explicit Painting(std::function<void(Painter&)> paint, int order = 0) : paint_(std::move(paint)) {
        showOverlay(order);
    }

    void paint(Painter& painter) override { paint_(painter); }

private:
    std::function<void(Painter&)> paint_;
};
