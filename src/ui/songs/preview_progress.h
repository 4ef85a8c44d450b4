// The controls of a song preview: its seek bar and its play and pause signs.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

class PreviewProgress : public Placeable<PreviewProgress, Widget> {
public:
    /// The length of the full bar, which is drawn stretched to the box.
    static constexpr float progressBarSize = 692;

    /// Does nothing while the bar is dragged.
    void setProgress(float fraction);
    void fadeIn();
    void fadeOut();
    /// At once.
    void clear();

    void onCreate() override;
    void paint(Painter& painter, const Rect& rect) override;

    motion::Shown<float> fill = 0;  // up to `progressBarSize`
    CanvasGroup& canvasGroup = CanvasGroup::of(node());
    bool isBeingDragged = false;
};

/// Seeks to where a drag or a click on the bar ends. A drag up or down is left to the list.
class PreviewProgressHandler : public Component, public PointerHandler {
public:
    explicit PreviewProgressHandler(PreviewProgress& bar) : previewProgress(bar) {}

    bool takesDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void onDragBegin(const PointerEvent& /*event*/) override { previewProgress.isBeingDragged = true; }
    void onDrag(const PointerEvent& event) override { follow(event); }
    void onDragEnd(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override { onDragEnd(event); }
    void onDisable() override { previewProgress.isBeingDragged = false; }

    PreviewProgress& previewProgress;

private:
    float follow(const PointerEvent& event);
};

class IconPlayPause : public Component {
public:
    void showIconPause();
    void showIconPlay();

    Node* iconPlay = nullptr;
    Node* iconPause = nullptr;
};
