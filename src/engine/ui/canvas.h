// The root of a piece of interface. It covers the screen: 720 x 1280 units, grown to the window's aspect.
#pragma once

#include <functional>
#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/widget.h"

/// A higher order is drawn later and pressed first. Canvases do not nest.
class Canvas : public Placeable<Canvas, Widget>, private Overlay {
public:
    explicit Canvas(int order = 0) : order_(order) {}
    ~Canvas() override;

    static Vec2 extent();
    static float pixelsPerUnit();
    static Vec2 toScreen(Vec2 canvasPoint);
    static Vec2 fromScreen(Vec2 screenPoint);

    /// The enabled canvases, lowest first.
    static std::span<Canvas* const> all();
    /// Brings every visible node to its place. The loop's to call.
    static void layOutAll();

    /// Visits what can be seen, in drawing order, with the part of the screen (in pixels) that each box shows on.
    void forEachVisible(const std::function<void(Box&, const Rect&)>& visit);

    void onEnable() override;
    void onDisable() override;

private:
    using Widget::paint;
    void paint(Painter& painter) override;

    int order_;
};
