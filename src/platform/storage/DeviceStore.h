#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sqlite {
class Database;
}

namespace platform {

/// The device's persistent key-value store. It reads its own writes at once and commits all the writes of a frame
/// in one transaction, so a kill never lands in the middle of an action.
class DeviceStore {
public:
    /// A damaged file is set aside and the store starts empty. Throws when the file cannot be opened at all.
    explicit DeviceStore(const std::filesystem::path& file);
    ~DeviceStore();

    /// The store of `Services::Current()`.
    static DeviceStore& Current();

    bool HasKey(const std::string& key) const;
    std::optional<std::string> Find(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    /// The fallback also stands in for a value that is no integer.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::vector<std::string> Keys() const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    /// Deletes every key and ignores all later writes of this run: the game is about to quit, and what it saves on
    /// the way out must not bring half a player back.
    void Wipe();
    bool IsWiped() const { return m_wiped; }

    /// Asks for the writes to reach the disk at the end of this frame, even while a failed commit is backing off.
    void Flush();
    /// Runs `action` once everything written so far is on the disk.
    void AfterCommit(std::function<void()> action);
    /// The end of a frame. A failure leaves the last good save on the disk and the writes pending; they are tried
    /// again a little later. Returns whether nothing is left pending.
    bool Commit();

    /// Told the reason when commits begin to fail, and not again until one has succeeded.
    void SetCommitFailedHandler(std::function<void(const std::string& reason)> handler);
    /// Where the damaged file found at start-up was moved; empty when there was none.
    const std::filesystem::path& DamagedFile() const { return m_damagedFile; }
    /// For tests: makes commits fail as on a full disk.
    void SetDiskFull(bool full) { m_diskFull = full; }

private:
    void WritePending();
    void OnCommitFailed(const std::string& reason);

    std::unique_ptr<sqlite::Database> m_database;
    std::filesystem::path m_damagedFile;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_pendingKeys;
    std::vector<std::function<void()>> m_afterCommit;
    std::function<void(const std::string&)> m_commitFailedHandler;
    int m_framesUntilRetry = 0;
    bool m_failing = false;
    bool m_wiped = false;
    bool m_diskFull = false;
};

}  // namespace platform
