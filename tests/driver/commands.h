// The driver's commands, by subject. Each subject has a file of its name.
#pragma once

#include "driver/driver.h"

void addEngineCommands(Driver& driver);

void addInterfaceCommands(Driver& driver);
void addPlayerState(Driver& driver);

void addMeasureCommand(Driver& driver);

void addOnlineCommands(Driver& driver);

void addPlatformCommands(Driver& driver);

void addRunCommands(Driver& driver);

void addSongCommands(Driver& driver);

void addShowcaseCommands(Driver& driver);
