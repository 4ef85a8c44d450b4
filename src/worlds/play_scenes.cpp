#include "worlds/play_scenes.h"

#include "gameplay/rolling/rolling_scene.h"
#include "worlds/galaxy/galaxy_worlds.h"

void buildTheme1Scene(Node& root) {
    buildDarkGalaxy(root, buildRollingScene(root).camera);
}

void buildTheme2Scene(Node& root) {
    buildLightGalaxy(root, buildRollingScene(root).camera);
}
