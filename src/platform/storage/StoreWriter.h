#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/storage/CommitFailure.h"

namespace sqlite {
class Database;
}

namespace platform {

/// Writes the device store's batches to the disk on a thread of its own, so that a frame which saves does not wait
/// for the disk. Each batch is one synced transaction, and batches land in the order they were handed over; one that
/// has not begun takes in the next. After a failure nothing more lands until the store has taken back the keys that
/// did not, so the disk never holds a later frame without an earlier one.
class StoreWriter {
public:
    /// Each key's new value, or none for a deletion.
    using Writes = std::map<std::string, std::optional<std::string>>;

    /// What the writer has done since it was last asked.
    struct News {
        /// The number of the last batch that is on the disk; 0 for none.
        std::uint64_t landed = 0;
        /// Why a batch failed; empty when none did.
        std::optional<CommitFailure> failure;
        /// The keys of the batches that failed or were turned away after a failure.
        std::set<std::string> failedKeys;
    };

    /// Takes over the connection: from now on no other thread may use it while this writer lives.
    explicit StoreWriter(std::unique_ptr<sqlite::Database> database);
    /// Lets the batch under way finish, then commits on the calling thread the one that had not begun.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    /// Returns the number that `News::landed` reaches once these writes are on the disk. `failsAsFull` makes the
    /// transaction fail as on a full disk.
    std::uint64_t Hand(Writes writes, bool failsAsFull);
    News TakeNews();
    /// Forgets the batch that has not begun; one under way still lands.
    void DropWaiting();
    /// True while a batch waits or is being written.
    bool IsBusy() const;
    /// Blocks while busy, so never while held with a batch waiting. Returns whether every batch handed over landed.
    bool WaitUntilIdle();
    /// For tests: keeps the thread from beginning another transaction until released.
    void Hold(bool held);

private:
    struct Batch {
        std::uint64_t number = 0;
        Writes writes;
        bool failsAsFull = false;
    };

    void Run();
    /// Why the transaction failed, if it did.
    std::optional<CommitFailure> Write(const Batch& batch);
    void TurnAway(const Batch& batch);

    const std::unique_ptr<sqlite::Database> database_;
    mutable std::mutex mutex_;
    /// Wakes the thread for work or for stopping, and whoever waits for it to be idle.
    std::condition_variable changed_;
    std::optional<Batch> waiting_;
    std::uint64_t handed_ = 0;
    std::uint64_t landed_ = 0;
    std::optional<CommitFailure> failure_;
    std::set<std::string> failedKeys_;
    bool isWriting_ = false;
    bool isHeld_ = false;
    bool isStopping_ = false;
    /// Last, so that it starts once everything above is in place.
    std::thread thread_;
};

}  // namespace platform
