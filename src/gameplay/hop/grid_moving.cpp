#include "gameplay/hop/grid_moving.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/frame.h"

void GridMoving::onStart() {
    material->offset = TextureOffset{};
    material->offset.cut();
    currentSpeed_ = speed;
}

void GridMoving::update() {
    // Kept within a repeat, so that it keeps its precision however long the run.
    material->offset = TextureOffset{glm::fract(material->offset.value().repeats + currentSpeed_ * frame::delta())};
}

void GridMoving::OnEvent(int code) {
    if (code == GameEvent::RESTART_GAME) currentSpeed_ = speed;
}

void GridMoving::OnEvent(EnterNewLapEvent event) {
    currentSpeed_ = speed * (1 + 0.2f * float(event.lapNumber - 1));
}
