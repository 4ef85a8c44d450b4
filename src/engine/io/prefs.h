// The key-value preference store. All writes of one frame reach the disk together or not at all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace prefs {

// Why the saves keep failing.
enum class SaveTrouble {
    None,
    DiskFull,
    NotWritable,
    OtherVersion,  // the file was shaped by a version of the game that writes it otherwise
    Unknown,
};

// Loads prefs.db of the data folder; until then the store lives in memory only. A damaged file is set aside and the
// store starts empty. Throws std::runtime_error when no store can be opened at all.
void open();
bool wasDamaged();

// Writes the changes since the last commit in one transaction; the loop calls it at the end of every frame, so there
// is nothing for a caller to save. Changes that could not be written are kept and tried again.
void commit();
void close();

// Whether the key's latest change is on the disk: false from the change until a commit has written it. A store that
// was never opened has no disk to wait for, and holds everything as saved.
bool isSaved(std::string_view key);

// What keeps the saves from working once they have failed a few times running; None while they work.
SaveTrouble saveTrouble();
// Called from a commit when the saves have failed a few times running, and again only after one has worked since.
void onSavesFailing(std::function<void(SaveTrouble)> tell);

// A missing key, or a value of another type, gives the fallback.
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

bool hasKey(std::string_view key);
void deleteKey(std::string_view key);
void deleteAll();

}  // namespace prefs
