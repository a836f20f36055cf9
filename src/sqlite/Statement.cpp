#include "sqlite/Statement.h"

#include <sqlite3.h>

namespace sqlite {

bool Error::IsLackOfRoom() const {
    const int primary = code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3& connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(&connection, sql.c_str(), -1, &statement, nullptr);
    statement_.reset(statement);
    if (code != SQLITE_OK) throw Error(code, sqlite3_errmsg(&connection));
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
    if (code != SQLITE_OK) throw Error(code, sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

}  // namespace sqlite
