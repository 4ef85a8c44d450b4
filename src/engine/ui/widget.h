// The bases of the components that paint a box or change its look.
#pragma once

#include "engine/render/painter.h"
#include "engine/scene/frame.h"
#include "engine/ui/box.h"

/// Changes to how a box and all within it are drawn, which leave its node alone.
struct Look {
    float opacity = 1;
    float scale = 1;
    float degrees = 0;
};

/// Derive from `Placeable<YourWidget, Widget>`, or from `Placeable<YourWidget, Graphic>` to have a colour.
class Widget : public Component {
public:
    Widget() : box_(Box::of(node())) {}

    Box& box() const { return box_; }

    /// Beneath the children of the box.
    virtual void paint(Painter& /*painter*/, const Rect& /*rect*/) {}
    virtual void adjustLook(Look& /*look*/) const {}
    /// What `FIT` comes to. Call `box().invalidate()` when the answers change.
    virtual float naturalWidth() { return 0; }
    virtual float naturalHeight(float /*width*/) { return 0; }

private:
    Box& box_;
};

/// For the pictures between frames: the colours move, the rest is the latest.
inline Paint mix(const Paint& from, const Paint& to, float share) {
    Paint between = to;
    between.from = mix(from.from, to.from, share);
    between.to = mix(from.to, to.to, share);
    return between;
}

class Graphic : public Widget {
public:
    Color color() const { return shownPaint().from; }
    void setColor(Color color) {
        Paint paint = paint_.value();
        paint.from = paint.to = color;
        paint_ = paint;
    }
    float alpha() const { return shownPaint().from.a; }
    /// Keeps a gradient.
    void setAlpha(float alpha) {
        Paint paint = paint_.value();
        paint.from.a = paint.to.a = alpha;
        paint_ = paint;
    }

protected:
    /// Between frames, as the picture being drawn shows it.
    Paint shownPaint() const { return paint_.shown(node().wasCut()); }

    motion::Shown<Paint> paint_;
};

/// Fades a subtree as one, and switches its input.
class CanvasGroup : public Placeable<CanvasGroup, Widget> {
public:
    /// The node's group, added if it has none.
    static CanvasGroup& of(Node& node) {
        auto* group = node.get<CanvasGroup>();
        return group ? *group : node.add<CanvasGroup>();
    }

    /// Between frames, as the picture being drawn shows it.
    float alpha() const { return alpha_.shown(node().wasCut()); }
    void setAlpha(float alpha) { alpha_ = alpha; }
    void adjustLook(Look& look) const override { look.opacity *= alpha(); }

    /// For its first moments on screen, from now, presses stop here and do nothing: it cannot yet be seen for what
    /// it is, and a press so soon was meant for what was there before, as a player tapping away taps on for a while.
    void appear() { appearsUntil_ = frame::unscaledTime() + APPEARING_SECONDS; }
    bool isAppearing() const { return frame::unscaledTime() < appearsUntil_; }

    bool takesTouches = true;  // false: presses pass through to what lies beneath
    bool interactable = true;  // false: presses stop here and do nothing

    static constexpr double APPEARING_SECONDS = 0.3;

private:
    motion::Shown<float> alpha_ = 1;
    double appearsUntil_ = -1;
};

/// Visits the enabled components of the node that are a `T`.
template <class T, class Visit>
void forEachEnabled(const Node& node, Visit&& visit) {
    for (size_t i = 0; i < node.components().size(); ++i) {
        Component& component = *node.components()[i];
        auto* found = dynamic_cast<T*>(&component);
        if (found && component.isEnabled() && !component.isDestroyed()) visit(*found);
    }
}
