#include "sqlite/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <map>
#include <string_view>
#include <utility>

namespace sqlite {
namespace {

namespace fs = std::filesystem;

/// The files that SQLite keeps beside a database: the write-ahead log, its index, and the journal of the older mode.
constexpr std::array<const char*, 3> kJournalSuffixes = {"-wal", "-shm", "-journal"};

/// An error whose message names the file, or its journal or folder, that failed.
Error Naming(int code, const std::string& message) {
    Error error(code, message);
    error.namesFile = true;
    return error;
}

bool IsDamage(const Error& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
}

/// What stands somewhere that is no file, in a few words.
std::string KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::socket: return "a socket";
        default: return "something other than a file";
    }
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
    const std::string what = KindOf(status.type());
    return fs::is_symlink(fs::symlink_status(file, error)) ? "a link to " + what : what;
}

/// Why a link in a journal's place cannot stand: SQLite follows none there, wherever it leads.
std::string JournalLink(const fs::path& journal) {
    if (const std::string what = NotAFile(journal); !what.empty()) return "it is " + what + ", not a file";
    std::error_code error;
    if (!fs::exists(fs::status(journal, error))) return BrokenLink(journal);
    return "it is a link to " + fs::read_symlink(journal, error).string() + ", and a journal must be a file of its own";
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

/// A table, index, view or trigger, by its type and folded name, and the folded name of its table with its normalised
/// definition. SQLite's own entries count too: a schema makes only some of them, and one named like them can refuse
/// writes as well as any other.
using SchemaEntries = std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>>;

SchemaEntries SchemaOf(sqlite3& connection) {
    SchemaEntries entries;
    for (Statement row(connection, "SELECT type, lower(name), lower(tbl_name), sql FROM sqlite_schema"); row.Next();)
        entries.emplace(std::pair(row.Text(0), row.Text(1)), std::pair(row.Text(2), Normalised(row.Text(3))));
    return entries;
}

/// The tables of statistics as SQLite itself makes them, when a tool runs ANALYZE or `PRAGMA optimize` on the file.
/// They only guide how queries are planned and refuse no write; tables of any other shape under their names might.
const SchemaEntries kStatistics = {
    {{"table", "sqlite_stat1"}, {"sqlite_stat1", "create table sqlite_stat1(tbl,idx,stat)"}},
    {{"table", "sqlite_stat4"}, {"sqlite_stat4", "create table sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)"}},
};

/// How an entry of a file differs from what the schema makes; empty when it does not.
std::string Difference(const SchemaEntries& wanted, const SchemaEntries::value_type& present) {
    const auto& [type, name] = present.first;
    const auto own = wanted.find(present.first);
    if (own == wanted.end()) {
        const auto statistics = kStatistics.find(present.first);
        if (statistics == kStatistics.end())
            return "it holds the " + type + " " + name + ", which this program does not make";
        return statistics->second == present.second ? "" : "its " + type + " " + name + " differs from SQLite's own";
    }
    return own->second == present.second ? "" : "its " + type + " " + name + " differs";
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// The first of the file, its journals and its folder that the system does not let this program write, as a file made
/// read-only or immutable, or a read-only disk; empty when it lets it write them all. Opening is what tells, since
/// the superuser may write a file whatever its mode says, but no immutable one.
fs::path RefusedPart(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path part = WithSuffix(file, suffix);
        const int descriptor = open(part.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor >= 0) {
            close(descriptor);
        } else if (errno != ENOENT) {
            return part;
        }
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return access(folder.c_str(), W_OK) == 0 ? fs::path() : folder;
}

/// Whether the file's header says that it may be read and not written: SQLite writes no file whose write version is
/// above 2. Only the file's own header is read; where the write-ahead log holds a newer first page, SQLite goes by that
/// one, and a refusal that this cannot explain stays a refusal.
bool ForbidsWriting(const fs::path& file) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    constexpr std::size_t kWriteVersion = 18;
    std::string header(kMagic.size() + 4, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(header.data(), static_cast<std::streamsize>(header.size()));
    return stream && header.starts_with(kMagic) && static_cast<unsigned char>(header[kWriteVersion]) > 2;
}

/// The first name beside `file` that nothing has taken, for what is moved aside.
fs::path FreeName(const fs::path& file) {
    fs::path target;
    int number = 0;
    do {
        target = WithSuffix(file, ".damaged-" + std::to_string(++number));
    } while (fs::exists(fs::symlink_status(target)));
    return target;
}

/// The journals go along: they may hold the last commits, and must not be replayed into the new file.
fs::path SetAside(const fs::path& file) {
    const fs::path target = FreeName(file);
    for (const char* suffix : kJournalSuffixes) {
        if (fs::exists(WithSuffix(file, suffix))) fs::rename(WithSuffix(file, suffix), WithSuffix(target, suffix));
    }
    fs::rename(file, target);
    return target;
}

/// Rewrites a value of the file's header in a transaction that is rolled back. SQLite reads a file whose header
/// forbids writing, and even begins a transaction on it, but refuses the first page that is changed.
Error ProbeWrite(sqlite3& connection, const fs::path& file) {
    int version = 0;
    if (Statement row(connection, "PRAGMA user_version"); row.Next()) version = row.Int(0);
    char* message = nullptr;
    const std::string probe = "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(version) + ";";
    const int code = sqlite3_exec(&connection, probe.c_str(), nullptr, nullptr, &message);
    Error result(code, message ? message : sqlite3_errstr(code), file);
    sqlite3_free(message);
    sqlite3_exec(&connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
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
        // Where the opening itself was refused, the message names the file already, or its journal or folder.
        if (error.IsWriteFault() && !error.namesFile)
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
        throw Naming(SQLITE_CANTOPEN, "cannot open " + file.string() + ": it is " + what + ", not a file");
    CheckJournals(file);
    // SQLite takes a file of a single byte for an empty one, but never leaves one such on this system: what stands
    // there is the start of something else, such as a copy that was cut short.
    if (std::error_code error; fs::file_size(file, error) == 1 && !error)
        throw Error(SQLITE_NOTADB, file.string() + " is damaged: it holds a single byte");
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (code != SQLITE_OK) {
        std::error_code error;
        const bool isLink = fs::is_symlink(fs::symlink_status(file, error));
        throw Naming(code, "cannot open " + file.string() + ": " + (isLink ? BrokenLink(file) : sqlite3_errstr(code)));
    }
    // SQLite would open it for reading alone, or read it and refuse every commit, at any step from here on.
    try {
        Prove(file, schema);
    } catch (const Error& error) {
        // Another program's transaction holds the file: nothing is wrong with it, and it is its own again once that
        // program is closed. Waiting would not tell a person's unsaved edits from a moment's lock.
        if (const int primary = error.code & 0xff; primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            connection_.reset();
            throw Naming(SQLITE_BUSY, "cannot write to " + file.string() +
                                          ": another program is writing to it; close that program and start again");
        }
        if (error.code != SQLITE_READONLY && error.code != SQLITE_CANTOPEN) throw;
        ThrowRefused(file, error);
    }
}

void Database::Prove(const fs::path& file, const std::string& schema) {
    sqlite3& connection = *connection_;
    if (sqlite3_db_readonly(&connection, "main") == 1) throw Error(SQLITE_READONLY, "opened for reading alone");

    // Until the file has proved sound, closing it must not write to it.
    sqlite3_db_config(&connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(file);
    CheckSchema(file, schema);
    // A journal that cannot be written, such as one that another user's run left behind, lets SQLite read the file
    // and refuse every commit; so does a header that forbids writing, which only a write finds.
    if (const Error probe = ProbeWrite(connection, file); probe.code != SQLITE_OK) throw probe;
    sqlite3_db_config(&connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A file in the older mode, such as a new one, first needs its write-ahead log here.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;" + schema);
}

// A pipe in a journal's place would hold SQLite up for ever, a folder or a socket would be read as no journal and
// refuse the first commit. None holds a commit, so each is moved aside and the file itself is kept. A link is another
// matter: it leads to something that is not the store's own, so it is refused, and named.
void Database::CheckJournals(const fs::path& file) {
    for (const char* suffix : kJournalSuffixes) {
        const fs::path journal = WithSuffix(file, suffix);
        std::error_code error;
        const fs::file_type type = fs::symlink_status(journal, error).type();
        if (error || type == fs::file_type::not_found || type == fs::file_type::regular) continue;
        if (type == fs::file_type::symlink)
            throw Naming(SQLITE_CANTOPEN, "cannot open " + journal.string() + ": " + JournalLink(journal));
        const fs::path target = FreeName(journal);
        if (fs::rename(journal, target, error); error) {
            throw Naming(SQLITE_CANTOPEN, "cannot open " + journal.string() + ": it is " + KindOf(type) +
                                              ", not a file, and cannot be moved aside: " + error.message());
        }
        strayJournals_.push_back(target);
    }
}

// The check is the first statement, so it reads the schema: a format of the schema that SQLite does not know is the
// file's fault as well, and no other error comes from reading it.
void Database::CheckIntegrity(const fs::path& file) {
    try {
        if (auto check = Query("PRAGMA integrity_check(1)"); !check.Next() || check.Text(0) != "ok")
            throw Error(SQLITE_CORRUPT, file.string() + " is damaged");
    } catch (const Error& error) {
        if (error.code != SQLITE_ERROR) throw;
        throw Error(SQLITE_CORRUPT, file.string() + " is damaged: " + error.what());
    }
}

// What the system refuses is named and left as it is, and so is a refusal whose cause cannot be seen any more (SQLite
// itself makes an empty journal of the user's writable again). Only a header that forbids writing is damage.
void Database::ThrowRefused(const fs::path& file, const Error& cause) {
    connection_.reset();
    const fs::path refused = RefusedPart(file);
    if (!refused.empty()) throw Naming(SQLITE_READONLY, "cannot write to " + refused.string() + ": it is read-only");
    if (cause.code != SQLITE_READONLY) throw cause;
    if (ForbidsWriting(file)) throw Error(SQLITE_CORRUPT, file.string() + " is damaged: its header forbids writing");
    throw Naming(SQLITE_READONLY, "cannot write to " + file.string() + ": it is read-only");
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
