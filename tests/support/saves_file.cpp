/*
 * Alters the `prefs` table of a saves file with SQL, over a connection opened for each call.
 */
#include "support/saves_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

void execute(const files::Path& file, const char* sql) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    sqlite3_busy_timeout(connection, 10'000);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

}  // namespace

void addALaterVersionsColumn(const files::Path& file) {
    // The table is rebuilt because SQLite adds a NOT NULL column only with a default, and a
    // default would let saves succeed. One transaction hides the moment without `prefs`.
    execute(file,
            "BEGIN; CREATE TABLE later(key TEXT PRIMARY KEY, value, stamp INTEGER NOT NULL);"
            "INSERT INTO later SELECT key, value, 0 FROM prefs; DROP TABLE prefs;"
            "ALTER TABLE later RENAME TO prefs; COMMIT");
}

void dropTheLaterVersionsColumn(const files::Path& file) {
    execute(file, "ALTER TABLE prefs DROP COLUMN stamp");
}
