// Where the game begins, once the engine is up.
#pragma once

/// Defines the scenes, binds the ports and asks for the first scene.
void startGame();
