#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/CommitFailure.h"

namespace platform {

class StoreWriter;

/// The device's persistent key-value store. It reads its own writes at once and commits all the writes of a frame
/// in one transaction, so a kill never lands in the middle of an action. The transactions run on the writer's thread,
/// so the frame does not wait for the disk; the memory stays the one truth that the game reads.
class DeviceStore {
public:
    /// A damaged file is set aside and the store starts empty. Throws when the file cannot be opened at all.
    explicit DeviceStore(const std::filesystem::path& file);
    /// Waits for the writer, and commits on this thread the frames that it had not begun, so that the next start
    /// finds them on the disk. Writes made since the last `Commit` are dropped.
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
    /// Deletes every key but `kept` and ignores all later writes of this run: the game is about to quit, and what it
    /// saves on the way out must not bring half a player back.
    void Wipe(const std::vector<std::string>& kept = {});
    bool IsWiped() const { return wiped_; }
    /// Forgets what has not begun to be committed and ignores all later writes of this run, so that the disk keeps
    /// the last good save. A frame already being written still lands whole.
    void Freeze();

    /// Ends the pause that a failed commit began, so that the next `Commit` hands the writes over: for what must reach
    /// the disk at the end of this frame.
    void EndBackOff();
    /// Runs `action` at the end of a frame once everything written so far is on the disk, which in a frozen store is
    /// never.
    void AfterCommit(std::function<void()> action);
    /// The end of a frame: hands its writes to the writer as one transaction, and runs the actions whose writes have
    /// landed. A failure leaves the last good save on the disk and the failed keys pending; they are tried again a
    /// little later with their latest values. Returns whether everything written so far is on the disk.
    bool Commit();
    /// For what must be on the disk before the game goes on: hands everything written so far to the writer, even while
    /// a failed commit is backing off, and waits for it. Returns whether it has all landed; a failure is told as at the
    /// end of a frame. The actions that wait for the save still run at the end of the frame.
    bool CommitNow();
    /// For the end of a run, which no frame follows: true once everything written so far is on the disk and no action
    /// waits for a commit, or the store is frozen, so that no further `Commit` has anything to do.
    bool IsSettled() const;

    /// Told of every failed commit, so about once a second while they go on; `isFirst` for the first since one landed
    /// or since the handler was set.
    void SetCommitFailedHandler(std::function<void(const CommitFailure& failure, bool isFirst)> handler);
    /// Where the damaged file found at start-up was moved; empty when there was none.
    const std::filesystem::path& DamagedFile() const { return damagedFile_; }
    /// For tests: makes commits fail as on a full disk.
    void SetDiskFull(bool full) { diskFull_ = full; }
    /// True while the writer has a frame to write. Its news reaches the game at the next `Commit`.
    bool IsWriting() const;
    /// For what must be on the disk at once, and for tests and the driver, which read the file or expect an action a
    /// frame later: blocks until the writer has done with every frame handed to it. Returns whether all of them are
    /// on the disk.
    bool WaitForDisk();
    /// For tests: keeps the writer from beginning another transaction until released.
    void HoldWriter(bool held);

private:
    struct LandingAction {
        /// The batch whose landing puts everything written before the action on the disk.
        std::uint64_t batch = 0;
        std::function<void()> action;
    };

    /// Takes in what the writer has done. Returns whether a batch failed; its keys are then pending again.
    bool TakeNews();
    void HandOver();
    bool HasLandedAll() const;
    void RunLandedActions();
    void OnCommitFailed(const CommitFailure& failure);

    std::filesystem::path damagedFile_;
    std::map<std::string, std::string> values_;
    std::set<std::string> pendingKeys_;
    /// Registered since the last hand-over, so not yet tied to a batch.
    std::vector<std::function<void()>> afterCommit_;
    std::vector<LandingAction> afterLanding_;
    std::uint64_t handed_ = 0;
    std::uint64_t landed_ = 0;
    std::function<void(const CommitFailure&, bool)> commitFailedHandler_;
    int framesUntilRetry_ = 0;
    bool failing_ = false;
    /// The handler has been told of a failure since the last batch landed.
    bool handlerHasHeard_ = false;
    bool wiped_ = false;
    bool frozen_ = false;
    bool diskFull_ = false;
    /// Last, so that its thread is done before anything above goes.
    std::unique_ptr<StoreWriter> writer_;
};

}  // namespace platform
