// The rush mode's world: the player's road, glowing, in a tunnel of turning lights.
#pragma once

class Node;
struct RollingScene;

void buildRushWorld(Node& root, const RollingScene& scene);
