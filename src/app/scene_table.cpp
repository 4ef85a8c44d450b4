#include "app/scene_table.h"

#include "app/init_script.h"
#include "app/loading_scene.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace {

void buildFirstScene(Node& root) {
    root.addChild("InitScript").add<InitScript>();
    root.addChild("LoadingScene").add<LoadingScene>();
}

}  // namespace

void defineScenes() {
    scenes::define(FIRST_SCENE, buildFirstScene);
}
