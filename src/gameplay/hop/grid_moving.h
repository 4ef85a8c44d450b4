// Scrolls the grid beneath a hop track, faster with every lap.
#pragma once

#include "core/events.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

struct Material;

class GridMoving : public Listening<Component, int, EnterNewLapEvent> {
public:
    Material* material = nullptr;
    Vec2 speed{0};  // repeats of the texture a second

    void onStart() override;
    void update() override;
    void OnEvent(int code) override;
    void OnEvent(EnterNewLapEvent event) override;

private:
    Vec2 currentSpeed_{0};
};
