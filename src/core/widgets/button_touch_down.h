// A button that fires as it is pressed, not when it is released, and if asked, at the back key too.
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
    /// With `answersBack`, the back key works it wherever a press on its middle would.
    void update() override;

    bool interactable = true;
    bool answersBack = false;
    std::function<void()> onClick;
};
