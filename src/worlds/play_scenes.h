// The play scenes: a run in a world.
#pragma once

class Node;

void buildTheme1Scene(Node& root);
void buildTheme2Scene(Node& root);
