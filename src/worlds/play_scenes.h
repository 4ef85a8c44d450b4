// The play scenes: a run in a world.
#pragma once

class Node;

void buildTheme1Scene(Node& root);
void buildTheme2Scene(Node& root);
void buildTheme3Scene(Node& root);
void buildTheme4Scene(Node& root);
void buildTheme5Scene(Node& root);
void buildRushScene(Node& root);
