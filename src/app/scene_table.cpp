#include "app/scene_table.h"

#include "app/init_script.h"
#include "app/loading_scene.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace {

void buildFirstScene(Node& root) {
    root.addChild("InitScript").add<InitScript>();
    buildLoadingScene(root);
}

}  // namespace

void defineScenes() {
    scenes::define(FIRST_SCENE, buildFirstScene);
}
