/*
 * Ties each scene name to the function that builds its nodes. The names have to be defined before
 * a scene is loaded by one of them.
 */
#include "app/scene_table.h"

#include "app/init_script.h"
#include "app/loading_scene.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "state/scene_helper.h"
#include "ui/home/songbook.h"
#include "worlds/hop/hop_scenes.h"
#include "worlds/play_scenes.h"

namespace {

void buildFirstScene(Node& root) {
    // Added ahead of the loading scene, which later looks at the song list that InitScript builds.
    root.addChild("InitScript").add<InitScript>();
    buildLoadingScene(root);
}

}  // namespace

void defineScenes() {
    scenes::define(FIRST_SCENE, buildFirstScene);
    scenes::define(SceneHelper::HOME_SCENE, buildSongbookScene);
    // Shares its builder with "Theme1", so a change to that world changes the tutorial too.
    scenes::define(SceneHelper::TUTORIAL_SCENE, buildTheme1Scene);
    scenes::define("Theme1", buildTheme1Scene);
    scenes::define("Theme2", buildTheme2Scene);
    scenes::define("Theme3", buildTheme3Scene);
    scenes::define("Theme4", buildTheme4Scene);
    scenes::define("Theme5", buildTheme5Scene);
    scenes::define("Rush", buildRushScene);
    scenes::define("HopTheme1", buildHopTheme1Scene);
    scenes::define("HopTheme2", buildHopTheme2Scene);
    scenes::define("HopTheme3", buildHopTheme3Scene);
    scenes::define("HopTheme4", buildHopTheme4Scene);
}
