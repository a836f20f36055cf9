/*
 * Keeps accounts and their saves in one SQLite database, each method running its own statements
 * with the caller's values bound as parameters. An upload goes through IsStale and then Save,
 * which does not compare versions itself, so the caller must let no other write come between the
 * two. A download goes through NewerThan. This class takes no lock; Api calls it with its own
 * mutex held.
 */
#include "backend/AccountStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace backend {
namespace {

// AUTOINCREMENT keeps the number of a deleted account from being given to a later one. The key on
// (user, key) is what makes Save replace a part instead of adding a second row. SQLite follows ON
// DELETE CASCADE only while foreign keys are enabled on the connection, and Delete relies on it to
// remove the saves.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        number INTEGER PRIMARY KEY AUTOINCREMENT,
        user TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL DEFAULT '',
        name_change_count INTEGER NOT NULL DEFAULT 0,
        picture INTEGER NOT NULL DEFAULT 0,
        picture_frame INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS saves (
        user TEXT NOT NULL REFERENCES accounts (user) ON DELETE CASCADE,
        key TEXT NOT NULL,
        version INTEGER NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (user, key));
)";

/// A version that an upload could have stored. Any other was damaged on the disk and says nothing of how new its part
/// is, so it neither makes an upload stale nor keeps a sync from telling of the part.
constexpr const char* kValidVersion = "(typeof(version) = 'integer' AND version BETWEEN 0 AND 2147483647)";

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database_(file, kSchema) {
    if (const auto& kept = database_.DamagedFile(); !kept.empty())
        engine::Log::Error("the backend's accounts were damaged and have been kept as " + kept.string() + " (" +
                           database_.Damage() + ")");
    for (const auto& journal : database_.StrayJournals())
        engine::Log::Error("a journal of the backend's accounts was no file and has been moved to " + journal.string() +
                           "; the accounts are kept");
}

std::optional<Account> AccountStore::Find(const std::string& user) {
    auto row = database_.Query(
        "SELECT number, name, name_change_count, picture, picture_frame FROM accounts WHERE user = ?", user);
    if (!row.Next()) return std::nullopt;
    return Account{row.Int(0), row.Text(1), row.Int(2), row.Int(3), row.Int(4)};
}

void AccountStore::Create(const std::string& user) {
    database_.Run("INSERT OR IGNORE INTO accounts (user) VALUES (?)", user);
}

void AccountStore::Delete(const std::string& user) {
    database_.Run("DELETE FROM accounts WHERE user = ?", user);
}

// The count is raised inside the statement, so it needs no read first. Setting the same name again
// counts as a change too, and an unknown user matches no row.
void AccountStore::Rename(const std::string& user, const std::string& name) {
    database_.Run("UPDATE accounts SET name = ?, name_change_count = name_change_count + 1 WHERE user = ?", name, user);
}

void AccountStore::SetPicture(const std::string& user, int picture, int frame) {
    database_.Run("UPDATE accounts SET picture = ?, picture_frame = ? WHERE user = ?", picture, frame, user);
}

// With version 5 stored, an upload of 4 is stale, while 5 and 6 are not. A part that was never
// stored has no row and is not stale, and neither is an empty list.
bool AccountStore::IsStale(const std::string& user, const std::vector<SavePart>& parts) {
    return std::ranges::any_of(parts, [&](const SavePart& part) {
        return database_
            .Query(fmt::format("SELECT 1 FROM saves WHERE user = ? AND key = ? AND version > ? AND {}", kValidVersion),
                   user, part.key, part.version)
            .Next();
    });
}

void AccountStore::Save(const std::string& user, const std::vector<SavePart>& parts) {
    database_.Transaction([&] {
        for (const SavePart& part : parts) {
            database_.Run("INSERT OR REPLACE INTO saves (user, key, version, value) VALUES (?, ?, ?, ?)", user,
                          part.key, part.version, part.value);
        }
    });
}

std::vector<SavePart> AccountStore::NewerThan(const std::string& user, const std::vector<SavePart>& known) {
    std::vector<SavePart> newer;
    for (const SavePart& part : known) {
        // The version condition stands in both the result and the filter, and the first bound
        // value belongs to the IIF. A stored 7 against a known 5 is returned as 7, a stored 5
        // against 5 is left out, and a damaged version is returned as -1 whatever the device
        // knows. Stored keys that the device did not list are not reported.
        auto row = database_.Query(fmt::format("SELECT value, IIF({0}, version, ?) FROM saves "
                                               "WHERE user = ? AND key = ? AND (version > ? OR NOT {0})",
                                               kValidVersion),
                                   kDamagedVersion, user, part.key, part.version);
        if (row.Next()) newer.push_back({part.key, row.Text(0), row.Int(1)});
    }
    return newer;
}

}  // namespace backend
