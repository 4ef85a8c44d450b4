// Something flat that is painted over the cameras' pictures, such as a canvas.
#pragma once

#include <span>

class Painter;

class Overlay {
public:
    /// Overlays are painted in rising order, after every camera whose own order is not above FIRST_ORDER + theirs.
    static constexpr int FIRST_ORDER = 1000;

    Overlay() = default;
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    /// The painter starts in screen pixels, without a clip.
    virtual void paint(Painter& painter) = 0;

    /// Among equal orders, the overlay shown last is on top. Showing again changes the order.
    void showOverlay(int order = 0);
    void hideOverlay();
    int overlayOrder() const { return order_; }

    static std::span<Overlay* const> shown();

private:
    int order_ = 0;
};
