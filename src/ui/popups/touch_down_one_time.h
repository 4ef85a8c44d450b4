// Runs an action at the first press on its node, and never again.
#pragma once

#include <functional>

#include "engine/ui/callback.h"
#include "engine/ui/pointer.h"

class TouchDownOneTime : public Component, public PointerHandler {
public:
    bool isPressable() const override { return bool(onTouchDown); }
    void onPointerDown(const PointerEvent& /*event*/) override { notify(std::exchange(onTouchDown, {})); }

    std::function<void()> onTouchDown;
};
