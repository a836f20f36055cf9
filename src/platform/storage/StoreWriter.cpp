/*
 * Runs the store's transactions on one thread, with at most one batch being written and one
 * waiting. Hand fills or extends the waiting slot, Run empties it and writes without holding the
 * lock, and TakeNews reports the result. After a failure the waiting batch and later ones are
 * turned away until TakeNews collects the failure and the keys together. The mutex guards the
 * shared state but not the database, which is the thread's alone until the destructor has joined
 * it.
 */
#include "platform/storage/StoreWriter.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "sqlite/Database.h"

namespace platform {

StoreWriter::StoreWriter(std::unique_ptr<sqlite::Database> database)
    : database_(std::move(database)), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    // A batch still waiting here follows no uncollected failure, since Run and Hand turn such
    // batches away, so writing it keeps the order of frames.
    if (!waiting_) return;
    if (const auto failure = Write(*waiting_)) engine::Log::Error("cannot save: " + failure->reason);
}

std::uint64_t StoreWriter::Hand(Writes writes, bool failsAsFull) {
    std::unique_lock lock(mutex_);
    Batch batch{.number = ++handed_, .writes = std::move(writes), .failsAsFull = failsAsFull};
    const std::uint64_t number = batch.number;
    // Until the store has taken back the keys of a failed batch, a later one landing would split the frames.
    if (failure_) {
        // The number stays used up, so landed_ differs from handed_ until a later batch lands.
        TurnAway(batch);
        return number;
    }
    if (waiting_) {
        // The later frame's values win; the merged batch lands whole or not at all.
        for (auto& [key, value] : batch.writes) waiting_->writes.insert_or_assign(key, std::move(value));
        // With batch 4 being written and 5 waiting, 6 joins 5 under the number 6, and landed_ goes
        // from 4 straight to 6.
        waiting_->number = number;
        waiting_->failsAsFull |= batch.failsAsFull;
    } else {
        waiting_ = std::move(batch);
    }
    lock.unlock();
    changed_.notify_all();
    return number;
}

StoreWriter::News StoreWriter::TakeNews() {
    const std::scoped_lock lock(mutex_);
    return {.landed = landed_, .failure = std::exchange(failure_, {}), .failedKeys = std::exchange(failedKeys_, {})};
}

void StoreWriter::DropWaiting() {
    const std::scoped_lock lock(mutex_);
    waiting_.reset();
    changed_.notify_all();
}

bool StoreWriter::IsBusy() const {
    const std::scoped_lock lock(mutex_);
    return isWriting_ || waiting_;
}

bool StoreWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isWriting_ && !waiting_; });
    return landed_ == handed_;
}

void StoreWriter::Hold(bool held) {
    {
        const std::scoped_lock lock(mutex_);
        isHeld_ = held;
    }
    changed_.notify_all();
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return isStopping_ || (waiting_ && !isHeld_); });
        if (isStopping_) return;
        const Batch batch = std::move(*waiting_);
        // An optional that has been moved from still holds a value, so without the reset the batch
        // would count as waiting.
        waiting_.reset();
        // Set before the lock is released, so that WaitUntilIdle cannot find the batch neither
        // waiting nor being written.
        isWriting_ = true;
        lock.unlock();
        const std::optional<CommitFailure> failure = Write(batch);
        lock.lock();
        isWriting_ = false;
        if (failure) {
            failure_ = failure;
            TurnAway(batch);
            // This batch was handed over during the failed write; landing it would put a later
            // frame on the disk without the earlier one.
            if (waiting_) TurnAway(*std::exchange(waiting_, {}));
        } else {
            landed_ = batch.number;
        }
        changed_.notify_all();
    }
}

std::optional<CommitFailure> StoreWriter::Write(const Batch& batch) {
    try {
        database_->Transaction([&] {
            for (const auto& [key, value] : batch.writes) {
                if (value) {
                    database_->Run("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)", key, *value);
                } else {
                    database_->Run("DELETE FROM store WHERE key = ?", key);
                }
            }
            // Thrown inside the transaction, so that the writes above are rolled back as in a real
            // failure.
            if (batch.failsAsFull) throw std::runtime_error("database or disk is full");
        });
    } catch (const sqlite::Error& error) {
        return CommitFailure{.reason = error.what(), .lacksRoom = error.IsLackOfRoom()};
    } catch (const std::exception& error) {
        // Of what else may fail in there, only the tests' pretended full disk is a lack of room.
        return CommitFailure{.reason = error.what(), .lacksRoom = batch.failsAsFull};
    }
    return std::nullopt;
}

void StoreWriter::TurnAway(const Batch& batch) {
    // The values are let go, because the store looks up the latest ones when it hands these keys
    // over again.
    for (const auto& [key, value] : batch.writes) failedKeys_.insert(key);
}

}  // namespace platform
