#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

struct Error : std::runtime_error {
    Error(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// A full disk; a journal that cannot grow is reported as a plain I/O error.
    bool IsLackOfRoom() const;

    int code;
};

/// A prepared statement and the row it stands on.
class Statement {
public:
    Statement(sqlite3& connection, const std::string& sql);

    /// Fills the next placeholder.
    void Bind(const std::string& text);
    void Bind(std::int64_t number);

    /// Steps to the next row; false when there is none.
    bool Next();
    std::string Text(int column) const;
    int Int(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void Check(int code) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    int bound_ = 0;
};

}  // namespace sqlite
