#include "app/game.h"

void startGame() {}
