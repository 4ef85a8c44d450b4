// The background of one colour pack.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

class DecoratingDirector;

/// Comes and goes at once.
class ThemeLandscape : public Component {
public:
    static constexpr int LANDSCAPE_SORTING_ORDER_LOW = -40;
    static constexpr int LANDSCAPE_SORTING_ORDER_HIGH = -10;

    Vec2 backgroundSize{960, 1280};  // pixels

    /// Fills the view's height, and is stretched where the view is wider than the picture. A flip is kept.
    void fitTo(Vec2 viewSize);

    /// `onComplete` may be null.
    virtual void show(float time, std::function<void()> onComplete);
    virtual void hide(float time, std::function<void()> onComplete);
    virtual void setSortingOrder(int /*sortingOrder*/) {}
};

/// Keeps a sprite at a distance from its landscape's sorting order.
class SortingOrderOffsetHandler : public Component {
public:
    SpriteRenderer* spriteRenderer = node().get<SpriteRenderer>();
    int sortingOrderOffset = 0;

    void setBaseSortingOrder(int baseOrder) const { spriteRenderer->sortingOrder = baseOrder + sortingOrderOffset; }
};

/// Layers that fade together, and decorations that follow the beat.
class ThemeLandscapeDecorating : public ThemeLandscape {
public:
    std::vector<SortingOrderOffsetHandler*> listSOOffsetHandler;
    std::vector<DecoratingDirector*> listDecoratingDirector;

    /// Either cuts the other short, whose `onComplete` is then called early.
    void show(float time, std::function<void()> onComplete) override;
    void hide(float time, std::function<void()> onComplete) override;
    void setSortingOrder(int sortingOrder) override;

private:
    void beginFade(float from, float to, float time, std::function<void()> onComplete);
    void setLayerAlpha(float alpha);
    void complete();

    std::function<void()> onComplete_;
};
