// Turns presses anywhere on the screen, and the arrow keys, into touch events. It sleeps until a run starts.
#pragma once

#include "engine/ui/pointer.h"

class TouchReceiver : public Component, public PointerHandler {
public:
    static constexpr int TOUCH_LEFT = -1;
    static constexpr int TOUCH_RIGHT = 1;
    static constexpr int NO_TOUCH = 0;

    static inline Ref<TouchReceiver> instance;
    static void setEnable(bool isEnabled);

    void onCreate() override;
    /// Reads the keys here, so that they are judged before the runner moves, as presses are.
    void physicsUpdate() override;
    void onPointerDown(const PointerEvent& event) override;
};

/// On a canvas of its own, beneath the HUD's.
TouchReceiver& buildTouchReceiver(Node& parent);
