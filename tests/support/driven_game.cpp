/*
 * Runs the game as a child process and talks to it in lines: one command in, one line of JSON
 * back. The commands go through attempt, which launches the game when needed and notes failures in
 * anyFailed_, and quit checks the exit status against that note. Preferences are read and written
 * directly in prefs.db, which outlives the process.
 */
#include "support/driven_game.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "support/saves_file.h"

namespace {

// One statement on prefs.db, with the key as its first parameter.
class PrefsQuery {
public:
    PrefsQuery(const std::filesystem::path& folder, const char* sql, const std::string& key) {
        // Folder and table are made here if need be, so a preference can be set before the game
        // has ever run.
        std::filesystem::create_directories(folder);
        sqlite3_open((folder / "prefs.db").c_str(), &database_);
        // A running game may hold a lock on the database; this waits up to ten seconds for it.
        sqlite3_busy_timeout(database_, 10'000);
        sqlite3_exec(database_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", {}, {}, {});
        sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    }

    ~PrefsQuery() {
        // The statement has to go first, as sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(statement);
        sqlite3_close(database_);
    }

    sqlite3_stmt* statement = nullptr;

private:
    sqlite3* database_ = nullptr;
};

}  // namespace

DrivenGame::~DrivenGame() {
    quit();
}

void DrivenGame::launch() {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // process starts.
    std::ofstream(folder / "config.json") << config;
    std::vector<std::string> command{builtProgram("zumbrel-drive"), "--data=" + dataFolder().string(),
                                     "--config=" + (folder / "config.json").string(), "--seed=" + std::to_string(seed),
                                     "--size=" + size};
    if (!date.empty()) command.push_back("--date=" + date);
    if (!recording.empty()) command.push_back("--record=" + recording.string());
    if (!refresh.empty()) command.push_back("--refresh=" + refresh);
    process_.emplace(command, std::vector<std::string>{"LC_ALL=C.UTF-8", "LANGUAGE="});
    // The exit status speaks for one process only, so each launch starts the note afresh.
    anyFailed_ = false;
}

DrivenGame::Json DrivenGame::attempt(const std::string& command) {
    if (!process_) launch();
    process_->writeLine(command);
    const auto line = process_->readLine();
    if (!line) throw std::runtime_error(fmt::format("{}: the game ended with status {}", command, process_->finish()));
    Json answer = Json::parse(*line);
    anyFailed_ |= answer["ok"] != true;
    return answer;
}

DrivenGame::Json DrivenGame::play(const std::string& commands) {
    // Commands go one at a time, and the first failure keeps the rest from being sent: "bot on;
    // wait 35" sends "bot on", then calls play with "wait 35".
    const size_t end = commands.find("; ");
    const std::string command = commands.substr(0, end);
    Json answer = attempt(command);
    if (answer["ok"] != true) {
        // The state is asked for through attempt, since play would end up here again if that
        // failed too.
        throw std::runtime_error(fmt::format("{}: {} in {}", command, answer["error"].dump(), attempt("state").dump()));
    }
    return end == commands.npos ? answer : play(commands.substr(end + 2));
}

bool DrivenGame::shows(const std::string& nameOrWords) {
    const Json tree = play("tree");
    return std::ranges::any_of(tree["nodes"], [&](const Json& node) {
        const Json& text = node["text"];
        return node["name"] == nameOrWords ||
               (text.is_string() && text.get<std::string>().find(nameOrWords) != std::string::npos);
    });
}

void DrivenGame::quit() {
    if (!process_) return;
    // The driver is expected to end with 1 once a command has failed, even one that the test let
    // fail through attempt. EXPECT_EQ does not throw, which matters as the destructor calls this.
    EXPECT_EQ(process_->finish(), anyFailed_ ? 1 : 0) << "The game did not end cleanly";
    process_.reset();
}

void DrivenGame::kill() {
    process_.reset();
}

void DrivenGame::setPref(const std::string& key, const Json& value) {
    if (process_) throw std::logic_error("A running game would not see the preference " + key);
    const PrefsQuery query(dataFolder(), "INSERT OR REPLACE INTO prefs VALUES(?, ?)", key);
    // The JSON type picks the column type, and a boolean is stored as 0 or 1. A null, an array or
    // an object makes get<int64_t> throw.
    if (value.is_string()) {
        sqlite3_bind_text(query.statement, 2, value.get_ref<const std::string&>().c_str(), -1, SQLITE_TRANSIENT);
    } else if (value.is_number_float()) {
        sqlite3_bind_double(query.statement, 2, value);
    } else {
        sqlite3_bind_int64(query.statement, 2, value.is_boolean() ? value.get<bool>() : value.get<int64_t>());
    }
    EXPECT_EQ(sqlite3_step(query.statement), SQLITE_DONE);
}

DrivenGame::Json DrivenGame::pref(const std::string& key) const {
    const PrefsQuery query(dataFolder(), "SELECT value FROM prefs WHERE key = ?", key);
    // A missing key and a stored NULL both come back as null. A boolean comes back as a number:
    // true was stored as 1.
    if (sqlite3_step(query.statement) != SQLITE_ROW) return nullptr;
    switch (sqlite3_column_type(query.statement, 0)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(query.statement, 0);
        case SQLITE_FLOAT: return sqlite3_column_double(query.statement, 0);
        case SQLITE_NULL: return nullptr;
        default: return reinterpret_cast<const char*>(sqlite3_column_text(query.statement, 0));
    }
}

void DrivenGame::breakSaves() const {
    addALaterVersionsColumn(dataFolder() / "prefs.db");
}
