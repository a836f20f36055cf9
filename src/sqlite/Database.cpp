#include "sqlite/Database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

namespace sqlite {
namespace {

namespace fs = std::filesystem;

bool IsDamage(const Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
}

/// Why SQLite could not open the link in the file's place, naming where it leads.
std::string BrokenLink(const fs::path& file) {
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    const std::string link =
        "it is a link to " + (error ? std::string("a place that cannot be read") : target.string());
    const bool reached = fs::exists(fs::status(file, error));
    if (error == std::errc::too_many_symbolic_link_levels) return link + ", which leads round in a loop";
    if (error == std::errc::no_such_file_or_directory) return link + ", which leads nowhere";
    return link + (reached ? ", which cannot be opened" : ", which cannot be followed: " + error.message());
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

/// Where the space or comment that begins at `at` ends; `at` itself when none begins there.
std::size_t EndOfGap(const std::string& sql, std::size_t at) {
    const std::string_view rest = std::string_view(sql).substr(at);
    if (rest.starts_with("--")) return std::min(sql.find('\n', at), sql.size());
    if (rest.starts_with("/*")) return std::min(sql.find("*/", at + 2), sql.size() - 2) + 2;
    return std::isspace(static_cast<unsigned char>(sql[at])) ? at + 1 : at;
}

/// Where the quoted text or name that begins at `at` ends; `at` itself when none begins there.
std::size_t EndOfQuote(const std::string& sql, std::size_t at) {
    constexpr std::string_view kOpening = "'\"`[", kClosing = "'\"`]";
    const std::size_t kind = kOpening.find(sql[at]);
    if (kind == std::string_view::npos) return at;
    return std::min(sql.find(kClosing[kind], at + 1), sql.size() - 1) + 1;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

/// A definition's text with its letters folded, its comments dropped, and its spaces kept only where they part two
/// words, so that a change of layout in the game's own schema sets aside no file. Quoted text stays as it is.
std::string Normalised(const std::string& sql) {
    std::string text;
    bool spaced = false;
    for (std::size_t at = 0; at < sql.size();) {
        if (const std::size_t gap = EndOfGap(sql, at); gap != at) {
            at = gap;
            spaced = true;
            continue;
        }
        if (spaced && !text.empty() && IsWordCharacter(text.back()) && IsWordCharacter(sql[at])) text += ' ';
        spaced = false;
        if (const std::size_t quote = EndOfQuote(sql, at); quote != at) {
            text.append(sql, at, quote - at);
            at = quote;
            continue;
        }
        const char c = sql[at++];
        text += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

/// A table, index, view or trigger, by its type and folded name, and its normalised definition. SQLite's own entries
/// are left out: it makes them itself, and the indexes among them follow from the definitions of their tables.
using SchemaEntries = std::map<std::pair<std::string, std::string>, std::string>;

SchemaEntries SchemaOf(sqlite3& connection) {
    SchemaEntries entries;
    for (Statement row(connection,
                       "SELECT type, lower(name), sql FROM sqlite_schema "
                       "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
         row.Next();) {
        entries.emplace(std::pair(row.Text(0), row.Text(1)), Normalised(row.Text(2)));
    }
    return entries;
}

/// How an entry of a file differs from what the schema makes; empty when it does not.
std::string Difference(const SchemaEntries& wanted, const SchemaEntries::value_type& present) {
    const auto& [type, name] = present.first;
    const auto own = wanted.find(present.first);
    if (own == wanted.end()) return "it holds the " + type + " " + name + ", which this program does not make";
    return own->second == present.second ? "" : "its " + type + " " + name + " differs";
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// Which of the file and its journals cannot be written; the file itself when neither journal is to blame.
fs::path ReadOnlyPart(const fs::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = WithSuffix(file, suffix);
        if (fs::exists(journal) && access(journal.c_str(), W_OK) != 0) return journal;
    }
    return file;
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
            throw Error(error.code, "cannot open " + file.string() + ", the disk may be full: " + error.what(), file);
        // Where the opening itself was refused, the message names the file already.
        const bool isNamed = std::string_view(error.what()).find(file.string()) != std::string_view::npos;
        if (error.IsWriteFault() && !isNamed)
            throw Error(error.code, "cannot write " + file.string() + ": " + error.what(), file);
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
    if (code != SQLITE_OK) {
        std::error_code error;
        const bool isLink = fs::is_symlink(fs::symlink_status(file, error));
        throw Error(code, "cannot open " + file.string() + ": " + (isLink ? BrokenLink(file) : sqlite3_errstr(code)));
    }
    // SQLite would open it for reading alone, and every commit would fail.
    if (sqlite3_db_readonly(connection, "main") == 1)
        throw Error(SQLITE_READONLY, "cannot write to " + file.string() + ": it is read-only", file);

    // Until the file has proved sound, closing it must not write to it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto check = Query("PRAGMA integrity_check(1)"); !check.Next() || check.Text(0) != "ok") {
        throw Error(SQLITE_CORRUPT, file.string() + " is damaged");
    }
    CheckSchema(file, schema);
    // A journal that cannot be written, such as one that another user's run left behind, lets SQLite read the file
    // and refuse every commit.
    if (sqlite3_exec(connection, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_READONLY)
        throw Error(SQLITE_READONLY, "cannot write to " + ReadOnlyPart(file).string() + ": it is read-only");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;" + schema);
}

// Reads would go well in a file whose tables differ from the game's, but its writes could fail at every commit: a
// column of its own without a default, a check, a strict type, a view in a table's place or a trigger refuses them.
// What the file lacks, the schema makes afterwards.
void Database::CheckSchema(const fs::path& file, const std::string& schema) const {
    if (schema.empty()) return;
    sqlite3* blank = nullptr;
    sqlite3_open(":memory:", &blank);
    const std::unique_ptr<sqlite3, Closer> expected(blank);
    if (const int code = sqlite3_exec(blank, schema.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        throw Error(code, sqlite3_errmsg(blank));

    const SchemaEntries wanted = SchemaOf(*blank);
    for (const auto& entry : SchemaOf(*connection_)) {
        if (const std::string difference = Difference(wanted, entry); !difference.empty())
            throw Error(SQLITE_CORRUPT, file.string() + " is not as this program makes it: " + difference);
    }
}

void Database::RunScript(const std::string& sql) {
    const int code = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) throw Error::Of(*connection_, code);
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
