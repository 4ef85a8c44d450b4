// The SQLite file behind the preference store.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/io/prefs.h"

struct sqlite3;

namespace prefs {

// The empty alternative stands for a stored value of no type that the store hands out.
using Value = std::variant<std::monostate, int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& cause, bool isDamage, SaveTrouble trouble = SaveTrouble::Unknown)
        : std::runtime_error(cause), isDamage(isDamage), trouble(trouble) {}

    bool isDamage;  // the file itself is at fault, not the disk or its rights
    SaveTrouble trouble;
};

// Every operation throws DatabaseError.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    Values readAll();
    // Stores the changed keys in one transaction; one that has no value any more is deleted.
    void write(const Keys& changed, const Values& values);

private:
    Connection connection_;
};

}  // namespace prefs
