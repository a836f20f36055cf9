#include "sqlite/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace sqlite {
namespace {

namespace fs = std::filesystem;

bool IsDamage(const Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
}

/// What stands in the file's place when it is no file at all, which SQLite would only call unopenable.
std::string NotAFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || status.type() == fs::file_type::regular || status.type() == fs::file_type::not_found) return {};
    const std::string what = status.type() == fs::file_type::directory ? "a folder"
                             : status.type() == fs::file_type::block || status.type() == fs::file_type::character
                                 ? "a device"
                                 : "something other than a file";
    return fs::is_symlink(fs::symlink_status(file, error)) ? "a link to " + what : what;
}

/// The names of a table's columns; none when there is no such table.
std::vector<std::string> Columns(sqlite3& connection, const std::string& table) {
    std::vector<std::string> columns;
    Statement statement(connection, "SELECT name FROM pragma_table_info(?)");
    statement.Bind(table);
    while (statement.Next()) columns.push_back(statement.Text(0));
    return columns;
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// The journal goes along: it may hold the last commits, and must not be replayed into the new file.
fs::path SetAside(const fs::path& file) {
    fs::path target;
    int number = 0;
    do {
        target = WithSuffix(file, ".damaged-" + std::to_string(++number));
    } while (fs::exists(target));

    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(WithSuffix(file, suffix))) fs::rename(WithSuffix(file, suffix), WithSuffix(target, suffix));
    }
    return target;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

Database::Database(const fs::path& file, const std::string& schema) {
    try {
        Open(file, schema);
    } catch (const Error& error) {
        if (error.IsLackOfRoom())
            throw Error(error.code, "cannot open " + file.string() + ", the disk may be full: " + error.what());
        if (!IsDamage(error)) throw;
        connection_.reset();
        damage_ = error.what();
        damagedFile_ = SetAside(file);
        Open(file, schema);
    }
}

void Database::Open(const fs::path& file, const std::string& schema) {
    if (const std::string what = NotAFile(file); !what.empty())
        throw Error(SQLITE_CANTOPEN, "cannot open " + file.string() + ": it is " + what + ", not a file");
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (code != SQLITE_OK) throw Error(code, "cannot open " + file.string() + ": " + sqlite3_errstr(code));

    // Until the file has proved sound, closing it must not write to it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto check = Query("PRAGMA integrity_check(1)"); !check.Next() || check.Text(0) != "ok") {
        throw Error(SQLITE_CORRUPT, file.string() + " is damaged");
    }
    CheckColumns(file, schema);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;" + schema);
}

// A file with tables of the same names but other columns would fail the first query of every start.
void Database::CheckColumns(const fs::path& file, const std::string& schema) const {
    sqlite3* blank = nullptr;
    sqlite3_open(":memory:", &blank);
    const std::unique_ptr<sqlite3, Closer> expected(blank);
    if (const int code = sqlite3_exec(blank, schema.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        throw Error(code, sqlite3_errmsg(blank));

    for (Statement tables(*blank, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
         tables.Next();) {
        const std::string table = tables.Text(0);
        const auto present = Columns(*connection_, table);
        if (present.empty()) continue;
        for (const std::string& column : Columns(*blank, table)) {
            if (std::ranges::find(present, column) == present.end())
                throw Error(SQLITE_CORRUPT,
                            file.string() + " is another program's: its table " + table + " has no column " + column);
        }
    }
}

void Database::RunScript(const std::string& sql) {
    const int code = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) throw Error(code, sqlite3_errmsg(connection_.get()));
}

void Database::Transaction(const std::function<void()>& work) {
    RunScript("BEGIN IMMEDIATE");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Some errors roll back by themselves, so this one's result says nothing.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace sqlite
