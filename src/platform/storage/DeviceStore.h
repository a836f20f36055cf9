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
    /// The keys that begin with `prefix`, sorted.
    std::vector<std::string> Keys(const std::string& prefix = {}) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    /// Deletes every key and ignores all later writes of this run: the game is about to quit, and what it saves on
    /// the way out must not bring half a player back.
    void Wipe();
    bool IsWiped() const { return wiped_; }
    /// Forgets what is not yet committed and ignores all later writes of this run, so that the disk keeps the last
    /// good save.
    void Freeze();

    /// Asks for the writes to reach the disk at the end of this frame, even while a failed commit is backing off.
    void Flush();
    /// Runs `action` once everything written so far is on the disk, which in a frozen store is never.
    void AfterCommit(std::function<void()> action);
    /// The end of a frame. A failure leaves the last good save on the disk and the writes pending; they are tried
    /// again a little later. Returns whether nothing is left pending.
    bool Commit();

    /// Told the reason when commits begin to fail, and not again until one has succeeded.
    void SetCommitFailedHandler(std::function<void(const std::string& reason)> handler);
    /// Where the damaged file found at start-up was moved; empty when there was none.
    const std::filesystem::path& DamagedFile() const { return damagedFile_; }
    /// For tests: makes commits fail as on a full disk.
    void SetDiskFull(bool full) { diskFull_ = full; }

private:
    void WritePending();
    void OnCommitFailed(const std::string& reason);

    std::unique_ptr<sqlite::Database> database_;
    std::filesystem::path damagedFile_;
    std::map<std::string, std::string> values_;
    std::set<std::string> pendingKeys_;
    std::vector<std::function<void()>> afterCommit_;
    std::function<void(const std::string&)> commitFailedHandler_;
    int framesUntilRetry_ = 0;
    bool failing_ = false;
    bool wiped_ = false;
    bool frozen_ = false;
    bool diskFull_ = false;
};

}  // namespace platform
