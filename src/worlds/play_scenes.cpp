/*
 * Each scene first builds the rolling scene under the root, then a world around it. The galaxies,
 * the fantasy landscape and the desert receive only its camera; the ice sea and the rush world
 * receive the whole result.
 */
#include "worlds/play_scenes.h"

#include "gameplay/rolling/rolling_scene.h"
#include "worlds/galaxy/galaxy_worlds.h"
#include "worlds/ice/ice_world.h"
#include "worlds/landscape/landscape_worlds.h"
#include "worlds/rush/rush_world.h"

void buildTheme1Scene(Node& root) {
    buildDarkGalaxy(root, buildRollingScene(root).camera);
}

void buildTheme2Scene(Node& root) {
    buildLightGalaxy(root, buildRollingScene(root).camera);
}

void buildTheme3Scene(Node& root) {
    buildIceSea(root, buildRollingScene(root));
}

void buildTheme4Scene(Node& root) {
    buildFantasyLandscape(root, buildRollingScene(root).camera);
}

void buildTheme5Scene(Node& root) {
    buildDesert(root, buildRollingScene(root).camera);
}

void buildRushScene(Node& root) {
    buildRushWorld(root, buildRollingScene(root));
}
