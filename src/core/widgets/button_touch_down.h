// A button that fires as it is pressed, not when it is released.
#pragma once

#include <functional>

#include "engine/ui/callback.h"
#include "engine/ui/pointer.h"

class ButtonTouchDown : public Component, public PointerHandler {
public:
    bool isPressable() const override { return interactable; }
    void onPointerDown(const PointerEvent& /*event*/) override {
        if (interactable) notify(onClick);
    }

    bool interactable = true;
    std::function<void()> onClick;
};
