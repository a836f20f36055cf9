#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sqlite/Statement.h"

struct sqlite3;

namespace sqlite {

/// An SQLite file in WAL mode whose commits are synced to the disk. Errors are thrown as `Error`.
class Database {
public:
    /// Opens or creates the file and runs `schema`. A damaged file, or one that holds anything that the schema would
    /// not make, or makes otherwise, or that refuses writes of itself, is first moved aside, never overwritten. A file
    /// that the system does not let this program write is refused, naming the part that it refuses. With an empty
    /// schema, whatever the file holds is taken as it is, as by a tool that looks inside.
    Database(const std::filesystem::path& file, const std::string& schema);

    /// Where the damaged file went; empty when there was none.
    const std::filesystem::path& DamagedFile() const { return damagedFile_; }
    /// What was wrong with it.
    const std::string& Damage() const { return damage_; }
    /// Where each journal that was no file at all, such as a pipe or a folder, went. None holds a commit, so the file
    /// itself was kept.
    const std::vector<std::filesystem::path>& StrayJournals() const { return strayJournals_; }

    /// One statement, with `values` bound to its placeholders.
    template <class... Values>
    Statement Query(const std::string& sql, const Values&... values) {
        Statement statement(*connection_, sql);
        (statement.Bind(values), ...);
        return statement;
    }

    template <class... Values>
    void Run(const std::string& sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    /// Commits all that `work` writes, or none of it when anything throws.
    void Transaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Open(const std::filesystem::path& file, const std::string& schema);
    /// Holds the opened file against the schema and proves that it takes a write.
    void Prove(const std::filesystem::path& file, const std::string& schema);
    void CheckJournals(const std::filesystem::path& file);
    void CheckIntegrity(const std::filesystem::path& file);
    void CheckSchema(const std::filesystem::path& file, const std::string& schema) const;
    /// For a file that SQLite opened and then refused to write, or to give a journal.
    [[noreturn]] void ThrowRefused(const std::filesystem::path& file, const Error& cause);
    void RunScript(const std::string& sql);

    std::unique_ptr<sqlite3, Closer> connection_;
    std::filesystem::path damagedFile_;
    std::string damage_;
    std::vector<std::filesystem::path> strayJournals_;
};

}  // namespace sqlite
