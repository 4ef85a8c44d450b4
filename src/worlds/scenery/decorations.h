// Pieces of a landscape that pulse with the player's jumps.
#pragma once

#include <vector>

#include "core/events.h"
#include "gameplay/track/platform_factory.h"

class SpriteRenderer;

class ISortingOrder {
public:
    virtual ~ISortingOrder() = default;
    virtual void setSortingOrder(int sortingOrder) = 0;
};

class DecoratingDirector : public Listening<Component, BeatActionEvent>, public ISortingOrder {
public:
    bool listenOnPerfect = false;
    int sortingOrderOffset = 0;

    void OnEvent(BeatActionEvent event) override;
    void setSortingOrder(int /*sortingOrder*/) override {}
    virtual void onBeat() {}
    virtual void hide(float time);
    virtual void show(float time);
};

/// Lights up its sprites and lets them dim again.
class DecoratingFade : public DecoratingDirector {
public:
    std::vector<SpriteRenderer*> sprites;
    float startAlpha = 0;
    float endAlpha = 1;

    void onEnable() override;
    void onBeat() override;
    void setSortingOrder(int sortingOrder) override;

private:
    void setAlpha(float alpha);

    float alpha_ = 0;
};

/// Swells a node and lets it shrink again.
class DecoratingZoom : public DecoratingDirector {
public:
    Node* scaler = nullptr;
    float startScale = 1;
    float endScale = 2;

    void onBeat() override;
};

/// Sends out one growing, fading sprite for each beat.
class DecoratingPooledZoomAndFade : public DecoratingDirector {
public:
    Prefab<SpriteRenderer> prefabSprite;
    int initPoolerSize = 3;
    float startScale = 1;
    float endScale = 2;

    void onCreate() override;
    void onBeat() override;
    void setSortingOrder(int sortingOrder) override;

private:
    SpriteRenderer& addSprite();

    std::vector<SpriteRenderer*> pooler_;
    int currentSortingOrder_ = 0;
};
