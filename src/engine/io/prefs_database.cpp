/*
 * Stores the preferences in one SQLite table and turns SQLite's failures into a DatabaseError that
 * says whether the file is damaged and what kind of trouble it was. connect opens and sets up the
 * file, readAll checks it and reads it whole, and write stores a set of changes in one
 * transaction. Both work through Statement, which must end before the connection does, since
 * sqlite3_close refuses to close while a statement is open. Error details are read from the
 * connection, so fail must run before another call on it.
 */
#include "engine/io/prefs_database.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace prefs {
namespace {

constexpr int LAUNCH_PATIENCE_MS = 2000;  // with another program that has the file locked

SaveTrouble troubleOf(int code, int systemError) {
    // An I/O error alone does not say why, so the system's errno decides: ENOSPC means a full
    // disk, while one not listed, such as EIO, goes on to the switch and ends as Unknown.
    if (code == SQLITE_IOERR) {
        if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) return SaveTrouble::DiskFull;
        if (systemError == EACCES || systemError == EPERM || systemError == EROFS) return SaveTrouble::NotWritable;
    }
    switch (code) {
        case SQLITE_FULL: return SaveTrouble::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return SaveTrouble::NotWritable;
        // Our statements are fixed, so a table that refuses them was made by someone else.
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_ERROR: return SaveTrouble::OtherVersion;
        default: return SaveTrouble::Unknown;
    }
}

[[noreturn]] void fail(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection), isDamage, troubleOf(code, sqlite3_system_errno(connection)));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(connection);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // True while there is a row.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail(connection_);
        return result == SQLITE_ROW;
    }

    void run(const auto&... arguments) {
        [[maybe_unused]] int index = 0;
        (bind(++index, arguments), ...);
        step();
        sqlite3_reset(statement_);
    }

    std::string text(int column) const {
        // The text is asked for before its size, as the first call may convert the value and the
        // size then counts the bytes of the result.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

    Value value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(statement_, column);
                // A number beyond int, such as 3000000000, becomes the empty alternative: the key
                // exists, and getInt gives its fallback.
                return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value();
            }
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_TEXT: return text(column);
            default: return {};
        }
    }

private:
    void bind(int index, std::monostate) { sqlite3_bind_null(statement_, index); }
    void bind(int index, int number) { sqlite3_bind_int(statement_, index, number); }
    void bind(int index, float number) { sqlite3_bind_double(statement_, index, number); }
    void bind(int index, const std::string& text) {
        // SQLITE_STATIC makes no copy, so the string must live until the statement has stepped;
        // run steps before it returns.
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void bind(int index, const Value& value) {
        std::visit([&](const auto& held) { bind(index, held); }, value);
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* connection, const char* sql) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(connection);
}

Connection connect(const std::filesystem::path& file, const char* lockingMode) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Takes the handle before the check, because sqlite3_open can hand one out even when it fails,
    // and that one must be closed too.
    Connection connection(opened, sqlite3_close);
    if (result != SQLITE_OK) fail(opened);
    sqlite3_busy_timeout(opened, LAUNCH_PATIENCE_MS);
    // Set before the journal mode: a connection that is exclusive before it first uses the WAL
    // needs no shared -shm file.
    execute(opened, lockingMode);
    // The value column has no declared type, so SQLite keeps a value as it was bound, and 2.0
    // comes back as a float, not an int.
    execute(opened,
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    sqlite3_busy_timeout(opened, 0);  // a frame waits for nobody
    return connection;
}

// Sharing the file with other readers takes room on the disk. With none to spare, it is held alone.
Connection connect(const std::filesystem::path& file) {
    try {
        return connect(file, "PRAGMA locking_mode = NORMAL");
    } catch (const DatabaseError& error) {
        if (error.isDamage) throw;
        return connect(file, "PRAGMA locking_mode = EXCLUSIVE");
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(connect(file)) {}

Values Database::readAll() {
    Statement check(connection_.get(), "PRAGMA integrity_check(1)");
    if (!check.step() || check.text(0) != "ok") throw DatabaseError("its contents do not add up", true);

    Values values;
    Statement rows(connection_.get(), "SELECT key, value FROM prefs");
    while (rows.step()) values[rows.text(0)] = rows.value(1);
    return values;
}

void Database::write(const Keys& changed, const Values& values) {
    sqlite3* connection = connection_.get();
    try {
        // Takes the write lock at the start, so a file locked by another program fails here before
        // any row is touched.
        execute(connection, "BEGIN IMMEDIATE");
        Statement store(connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            if (const auto entry = values.find(key); entry != values.end()) {
                store.run(key, entry->second);
            } else {
                erase.run(key);
            }
        }
        execute(connection, "COMMIT");
    } catch (const DatabaseError&) {
        // Not run through execute, whose exception would replace the one being handled.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);  // may have happened by itself
        throw;
    }
}

}  // namespace prefs
