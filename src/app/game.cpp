#include "app/game.h"

#include "app/scene_table.h"
#include "engine/scene/scenes.h"
#include "ui/popups/canvas_global.h"

void startGame() {
    Screens::bind(instantiate(buildCanvasGlobal, scenes::persistent()));
    defineScenes();
    scenes::load(FIRST_SCENE);
}
