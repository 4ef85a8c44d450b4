// The HUD's blinking notices: the overlay that waits for a run's first touch, and the autoplay notice.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

class CanvasGroup;

class BlinkingNotice : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;  // all of it
    CanvasGroup* blinker = nullptr;      // the part that blinks

    /// Appears, then blinks.
    virtual void fadeIn();
    virtual void fadeOut();
    void doBlink();
    void setInactive();

protected:
    Tween appear();

private:
    void stopTweens();
};

class TextAutoplayTutorial : public BlinkingNotice {};

class TapToStart : public BlinkingNotice, public PointerHandler {
public:
    void fadeIn() override;
    void fadeOut() override;
    void setInteractable(bool isInteractable);
    void onPointerDown(const PointerEvent& event) override;
};

/// Does not blink.
class TapToStartHop : public TapToStart {
public:
    void fadeIn() override;
};
