#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

struct Error : std::runtime_error {
    /// `file` is the one that failed, whose file system tells a lack of room from another fault.
    Error(int code, const std::string& message, const std::filesystem::path& file = {});
    /// What the connection says of the code it returned.
    static Error Of(sqlite3& connection, int code);

    /// No room was left on the disk: SQLite found none, or met a plain I/O error, as where a journal cannot grow, while
    /// the file system had almost none left.
    bool IsLackOfRoom() const { return lacksRoom; }
    /// The disk or the system refused a write, or to open the file, for another reason than room: a failing disk, a
    /// file made read-only, a file size limit.
    bool IsWriteFault() const;

    int code;
    bool lacksRoom = false;
    /// The message names the file, or the part of it, that failed; a caller need not name it again.
    bool namesFile = false;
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
