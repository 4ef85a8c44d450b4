#include "app/game.h"

#include "engine/scene/scenes.h"
#include "ui/popups/canvas_global.h"

void startGame() {
    Screens::bind(instantiate(buildCanvasGlobal, scenes::persistent()));
}
