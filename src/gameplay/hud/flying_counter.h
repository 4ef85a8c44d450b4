// Short texts that rise from a point of the HUD and fade: the gems collected, the speed of a new lap.
#pragma once

#include "engine/io/translation.h"
#include "gameplay/track/pool.h"

class CanvasGroup;
class Label;

/// A text, with whatever stands beside it.
class IconTextFader : public Component {
public:
    CanvasGroup* group = nullptr;
    Label* text = nullptr;

    void fadeIn(float time, float delay, std::function<void()> onComplete);
    void fadeOut(float time, float delay, std::function<void()> onComplete);
    void setAlpha(float alpha);
};

class FlyingCounter : public Component {
public:
    std::function<IconTextFader&(Node& parent)> itemTemplate;
    int initCount = 2;
    float multiplier = 1;    // of every duration
    float flyingOffset = 1;  // in units of `hud::UNIT`

    void onCreate() override;
    void count(Text text);

private:
    Pool<IconTextFader> pool_;
};

class GemCounter : public FlyingCounter {
public:
    GemCounter() { multiplier = 2; }
};

class TextCounter : public FlyingCounter {
public:
    TextCounter() { flyingOffset = 0.75f; }
};
