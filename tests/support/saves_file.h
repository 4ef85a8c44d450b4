// The game's file of saves, written to straight, as a later version of the game might have left it.
#pragma once

#include "engine/io/files.h"

// Gives the table of saves a column that must be set and that this version never sets, so that every save fails,
// keeping every row that was saved. Waits for a lock that a running game holds.
void addALaterVersionsColumn(const files::Path& file);
// Takes that column away again, and saves work once more.
void dropTheLaterVersionsColumn(const files::Path& file);
