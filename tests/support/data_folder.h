// A fresh data folder for one test, open as the game's own and removed afterwards.
#pragma once

#include "engine/io/files.h"
#include "support/temp_folder.h"

class DataFolder : public TempFolder {
public:
    DataFolder() { files::openDataFolder(path()); }
};
