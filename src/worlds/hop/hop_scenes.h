// The hop mode in each of its worlds.
#pragma once

class Node;

void buildHopTheme1Scene(Node& root);
void buildHopTheme2Scene(Node& root);
void buildHopTheme3Scene(Node& root);
void buildHopTheme4Scene(Node& root);
