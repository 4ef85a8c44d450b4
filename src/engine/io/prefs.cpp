/*
 * Keeps the preferences in a map in memory and writes the changed ones to a database from commit.
 * Reads never touch the disk once open has loaded the map. Setters and deletes alter the map and
 * note the key in a set of changed keys; commit passes both to the database, and the set is
 * emptied only once the write went through. Failed writes are spaced out and counted, and after
 * enough of them in a row a callback is told once. The state is shared without a lock, so the
 * calls belong on one thread.
 */
#include "engine/io/prefs.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/prefs_database.h"

namespace prefs {
namespace {

constexpr int COMMITS_BETWEEN_RETRIES = 60;
// A save that fails once may have met a passing lock; one that fails this often in a row is told of.
constexpr int FAILURES_TOLD_OF = 3;

Values values;
Keys changed;
std::optional<Database> database;
files::Path databaseFile;
bool damaged = false;
bool failing = false;
int commitsUntilRetry = 0;
int failuresInARow = 0;
SaveTrouble toldTrouble = SaveTrouble::None;
std::function<void(SaveTrouble)> tellSavesFailing;

template <class T>
const T* find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T, class Given>
void set(std::string_view key, Given value) {
    // Setting the value already held marks nothing, so a caller may set it every frame without
    // causing a write. A held value of another type does not match and is replaced.
    if (const T* held = find<T>(key); held && *held == value) return;
    values.insert_or_assign(std::string(key), T(value));
    changed.emplace(key);
}

// Never replaces a file that was set aside before.
files::Path setAside(const files::Path& file) {
    files::Path aside = file.string() + ".damaged";
    for (int number = 2; files::exists(aside); ++number) aside = file.string() + ".damaged" + std::to_string(number);
    // The write-ahead log must move with its database: left behind, it would sit beside the fresh
    // file under the name SQLite looks for.
    for (const char* ending : {"", "-wal", "-shm"}) {
        std::error_code ignored;  // the companions need not exist, and a file that stays fails the next load
        std::filesystem::rename(file.string() + ending, aside.string() + ending, ignored);
    }
    return aside;
}

// Calls itself once at most: the first damage sets damaged, and a second failure of whatever kind
// then throws.
void load(const files::Path& file) {
    try {
        databaseFile = file;
        values = database.emplace(file).readAll();
    } catch (const DatabaseError& error) {
        // Closes a connection that did open before setAside renames the file under it.
        database.reset();
        if (!error.isDamage || damaged) throw std::runtime_error("Cannot open " + file.string() + ": " + error.what());
        damaged = true;
        Log::warn("The saved data is damaged ({}). It was set aside as {} and the game starts fresh.", error.what(),
                  setAside(file).string());
        load(file);
    }
}

// Gives what the failure was, if the changes could not be written.
std::optional<SaveTrouble> writeChanges() {
    if (changed.empty() || !database) return std::nullopt;
    try {
        // A file opened when it could only be read stays read-only to its connection.
        if (toldTrouble == SaveTrouble::NotWritable) database = Database(databaseFile);
        database->write(changed, values);
        changed.clear();
        failing = false;
        failuresInARow = 0;
        toldTrouble = SaveTrouble::None;
        return std::nullopt;
    } catch (const DatabaseError& error) {
        if (!failing) Log::error("Cannot save the preferences, and will try again: {}", error.what());
        failing = true;
        ++failuresInARow;
        commitsUntilRetry = COMMITS_BETWEEN_RETRIES;
        return error.trouble;
    }
}

}  // namespace

void open() {
    close();
    damaged = false;
    load(files::dataFolder() / "prefs.db");
}

bool wasDamaged() {
    return damaged;
}

void commit() {
    // After a failure at commit 1 the count is 60, so commits 2 to 60 return here and commit 61
    // writes. With the third failure, at commit 121, the callback is told.
    if (failing && --commitsUntilRetry > 0) return;
    const auto trouble = writeChanges();
    if (!trouble || failuresInARow < FAILURES_TOLD_OF || toldTrouble != SaveTrouble::None) return;
    toldTrouble = *trouble;
    if (tellSavesFailing) tellSavesFailing(toldTrouble);
}

void close() {
    // Goes around the wait in commit, so the last changes get one more try at once.
    if (std::uncaught_exceptions() == 0) writeChanges();  // a frame that was cut short leaves nothing
    if (failing) Log::error("The latest preferences could not be saved");
    failing = false;
    failuresInARow = 0;
    toldTrouble = SaveTrouble::None;
    database.reset();
    changed.clear();
    values.clear();
}

bool isSaved(std::string_view key) {
    return !database || !changed.contains(key);
}

SaveTrouble saveTrouble() {
    return toldTrouble;
}

void onSavesFailing(std::function<void(SaveTrouble)> tell) {
    tellSavesFailing = std::move(tell);
}

int getInt(std::string_view key, int fallback) {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void setInt(std::string_view key, int value) {
    set<int>(key, value);
}

void setFloat(std::string_view key, float value) {
    set<float>(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set<std::string>(key, value);
}

bool hasKey(std::string_view key) {
    return values.contains(key);
}

void deleteKey(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return;
    // The key stays in changed without a value in the map, which the database write takes as a
    // deletion.
    changed.emplace(key);
    values.erase(entry);
}

void deleteAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

}  // namespace prefs
