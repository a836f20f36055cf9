#include "sqlite/Statement.h"

#include <sqlite3.h>

namespace sqlite {
namespace {

namespace fs = std::filesystem;

/// Below this a file system counts as full: one commit may need several pages, and its journal's index more.
constexpr std::uintmax_t kLeastRoom = 1 << 20;

int Primary(int code) {
    return code & 0xff;
}

/// Whether the file system that holds `file` is short of room; false when it cannot be asked.
bool IsShortOfRoom(const fs::path& file) {
    if (file.empty()) return false;
    std::error_code error;
    const fs::space_info space = fs::space(file.has_parent_path() ? file.parent_path() : ".", error);
    return !error && space.available < kLeastRoom;
}

// SQLite says "full" only of a write that found no room, whatever room the file system claims; a file size limit, like
// a failing disk, it tells as an I/O error.
bool LacksRoom(int code, const fs::path& file) {
    const int primary = Primary(code);
    if (primary == SQLITE_FULL) return true;
    return (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && IsShortOfRoom(file);
}

}  // namespace

Error::Error(int code, const std::string& message, const fs::path& file)
    : std::runtime_error(message), code(code), lacksRoom(LacksRoom(code, file)) {}

Error Error::Of(sqlite3& connection, int code) {
    const char* const file = sqlite3_db_filename(&connection, "main");
    return Error(code, sqlite3_errmsg(&connection), file ? fs::path(file) : fs::path());
}

bool Error::IsWriteFault() const {
    if (lacksRoom) return false;
    switch (Primary(code)) {
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return true;
        default: return false;
    }
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3& connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(&connection, sql.c_str(), -1, &statement, nullptr);
    statement_.reset(statement);
    if (code != SQLITE_OK) throw Error::Of(connection, code);
}

void Statement::Bind(const std::string& text) {
    Check(sqlite3_bind_text64(statement_.get(), ++bound_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(statement_.get(), ++bound_, number));
}

bool Statement::Next() {
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) Check(code);
    return false;
}

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    if (!text) return {};
    return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

int Statement::Int(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK) throw Error::Of(*sqlite3_db_handle(statement_.get()), code);
}

}  // namespace sqlite
