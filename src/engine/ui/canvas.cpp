/*
 * Keeps the enabled canvases in drawing order, converts between canvas units and pixels, and walks
 * the boxes of a canvas to lay out, report or paint them. Reporting and painting both pass a box
 * through applyLook first, so they agree on what can be seen.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/walk.h"

namespace {

const Vec2 REFERENCE_SIZE{720, 1280};

// Never freed: a canvas may go while the process exits.
std::vector<Canvas*>& enabledCanvases() {
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

// Returns whether anything of the box is left to see.
bool applyLook(Box& box, Sight& sight) {
    Look look;
    // The widgets of a node adjust one Look in turn, so their effects combine.
    forEachEnabled<Widget>(box.node(), [&](const Widget& widget) { widget.adjustLook(look); });
    sight.opacity *= look.opacity;
    if (look.scale != 1 || look.degrees != 0) {
        // There is no offset, so the box turns and scales about its pivot, the origin of its
        // space.
        sight.toScreen = sight.toScreen * Transform2::of(Vec2(0), look.degrees, Vec2(look.scale));
    }
    return sight.opacity > 0 && !sight.isFlat() && !sight.clip.isEmpty();
}

}  // namespace

Canvas::~Canvas() {
    std::erase(enabledCanvases(), this);
}

float Canvas::pixelsPerUnit() {
    // The smaller ratio keeps the whole reference size on screen: 1080 x 2400 pixels give min(1.5,
    // 1.875) = 1.5, and an extent of 720 x 1600 units.
    const Vec2 ratio = screen::size() / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::extent() {
    return screen::size() / pixelsPerUnit();
}

Vec2 Canvas::toScreen(Vec2 canvasPoint) {
    return canvasPoint * pixelsPerUnit() + screen::size() / 2.0f;
}

Vec2 Canvas::fromScreen(Vec2 screenPoint) {
    return (screenPoint - screen::size() / 2.0f) / pixelsPerUnit();
}

std::span<Canvas* const> Canvas::all() {
    // The span views the live list, so it holds only until a canvas is next enabled, disabled or
    // destroyed.
    return enabledCanvases();
}

void Canvas::layOutAll() {
    for (Canvas* canvas : all()) walkCanvas(*canvas, [](Box&, Sight&) { return true; });
}

void Canvas::onEnable() {
    auto& canvases = enabledCanvases();
    // Among equal orders the newcomer goes last. The order is fixed at construction, so the list
    // stays sorted.
    canvases.insert(std::ranges::upper_bound(canvases, order_, {}, &Canvas::order_), this);
    showOverlay(order_);
}

void Canvas::onDisable() {
    std::erase(enabledCanvases(), this);
    hideOverlay();
}

void Canvas::forEachVisible(const std::function<void(Box&, const Rect&)>& visit) {
    walkCanvas(*this, [&](Box& box, Sight& sight) {
        if (!applyLook(box, sight)) return false;
        const Rect shown = sight.toScreen.bounds(box.placedRect()).intersection(sight.clip);
        if (!shown.isEmpty()) visit(box, shown);
        return true;
    });
}

void Canvas::paint(Painter& painter) {
    const auto enter = [&](Box& box, Sight& sight) {
        if (!applyLook(box, sight)) return false;
        painter.setTransform(sight.toScreen);
        painter.setOpacity(sight.opacity);
        forEachEnabled<Widget>(box.node(), [&](Widget& widget) { widget.paint(painter, box.placedRect()); });
        // Pushed after the box's own widgets have painted, so they are not cut by it. Each push
        // needs the matching pop below.
        if (box.layout().clips) painter.pushClip(box.placedRect());
        return true;
    };
    walkCanvas(*this, enter, [&](Box& box) {
        if (box.layout().clips) painter.popClip();
    });
}
