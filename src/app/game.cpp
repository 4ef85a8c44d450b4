#include "app/game.h"

#include "app/scene_table.h"
#include "engine/scene/scenes.h"
#include "online/backend_player_sync.h"
#include "ui/popups/canvas_global.h"

void startGame() {
    static BackendPlayerSync playerSync;
    PlayerSync::bind(playerSync);
    CanvasGlobal& canvas = instantiate(buildCanvasGlobal, scenes::persistent());
    Screens::bind(canvas);
    RunPopups::bind(canvas);
    defineScenes();
    scenes::load(FIRST_SCENE);
}
