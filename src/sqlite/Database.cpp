#include "sqlite/Database.h"

#include <sqlite3.h>

namespace sqlite {
namespace {

namespace fs = std::filesystem;

bool IsDamage(const Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
}

/// A journal that cannot grow is reported as a plain I/O error.
bool IsLackOfRoom(const Error& error) {
    return error.code == SQLITE_FULL || error.code == SQLITE_IOERR;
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
        if (IsLackOfRoom(error))
            throw Error(error.code, "cannot open " + file.string() + ", the disk may be full: " + error.what());
        if (!IsDamage(error)) throw;
        connection_.reset();
        damagedFile_ = SetAside(file);
        Open(file, schema);
    }
}

void Database::Open(const fs::path& file, const std::string& schema) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (code != SQLITE_OK) throw Error(code, "cannot open " + file.string() + ": " + sqlite3_errstr(code));

    // Until the file has proved sound, closing it must not write to it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto check = Query("PRAGMA integrity_check(1)"); !check.Next() || check.Text(0) != "ok") {
        throw Error(SQLITE_CORRUPT, file.string() + " is damaged");
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;" + schema);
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
