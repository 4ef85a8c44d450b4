// The player's data folder, the game's resources, and whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace files {

using Path = std::filesystem::path;

// $XDG_DATA_HOME/zumbrel and $XDG_CONFIG_HOME/zumbrel, or their usual places under the home folder.
Path defaultDataFolder();
Path defaultConfigFolder();

// Creates the folder, and any folder above it that is missing, private to its user; a folder that exists keeps its
// permissions. Holds it against a second launch until the process ends or another
// folder is opened. An empty path means the default. Throws std::runtime_error with one line for the player.
void openDataFolder(const Path& folder);
const Path& dataFolder();

// share/zumbrel beside the executable, or beside the executable's folder.
const Path& resourceFolder();
std::optional<std::string> readResource(const Path& name);

bool exists(const Path& file);
std::optional<std::string> read(const Path& file);
// A regular file of at most `largest` bytes, read without waiting on a pipe or a device. Throws std::runtime_error
// with the cause: no such file, not a regular file, too large, or what the system said.
std::string readSmallFile(const Path& file, std::size_t largest);

// Writes beside the target and renames, so the file is either whole or as it was. Creates missing folders. A failure
// is logged.
bool write(const Path& file, std::string_view bytes);

// True when the file is gone afterwards.
bool remove(const Path& file);

// Whether a name from outside can be put after a folder without leading anywhere else.
bool isPlainName(std::string_view name);

}  // namespace files
