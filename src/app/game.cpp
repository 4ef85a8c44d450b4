/*
 * Player sync, the global canvas, the ports and the scene table are all in place before the first
 * scene is requested.
 */
#include "app/game.h"

#include "app/scene_table.h"
#include "app/ui_ports.h"
#include "engine/scene/scenes.h"
#include "online/backend_player_sync.h"
#include "ui/popups/canvas_global.h"

void startGame() {
    static BackendPlayerSync playerSync;
    PlayerSync::bind(playerSync);
    instantiate(buildCanvasGlobal, scenes::persistent());
    bindInterfacePorts();
    defineScenes();
    scenes::load(FIRST_SCENE);
}
