#include "gameplay/hop/grid_moving.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"

void GridMoving::onStart() {
    material->offset = Vec2(0);
    currentSpeed_ = speed;
}

void GridMoving::update() {
    material->offset = glm::fract(material->offset + currentSpeed_ * frame::delta());
}

void GridMoving::OnEvent(int code) {
    if (code == GameEvent::RESTART_GAME) currentSpeed_ = speed;
}

void GridMoving::OnEvent(EnterNewLapEvent event) {
    currentSpeed_ = speed * (1 + 0.2f * float(event.lapNumber - 1));
}
