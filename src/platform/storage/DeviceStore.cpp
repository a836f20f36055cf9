/*
 * Serves reads and writes from a map in memory and passes the changes to a StoreWriter in numbered
 * batches. A setter changes the map and marks its key pending; Commit, meant for the end of a
 * frame, takes in the writer's news, hands the pending keys over and runs the actions whose batch
 * has landed. A failed batch puts its keys back among the pending ones and starts a pause before
 * the next try. Everything is on the disk when landed_ equals handed_ and no key is pending.
 */
#include "platform/storage/DeviceStore.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "engine/base/Log.h"
#include "platform/Services.h"
#include "platform/storage/StoreWriter.h"
#include "sqlite/Database.h"

namespace platform {
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
constexpr int kFramesBetweenRetries = 60;

}  // namespace

// The reads happen here, before the writer's thread starts: from then on the connection is the writer's alone.
DeviceStore::DeviceStore(const std::filesystem::path& file) {
    auto database = std::make_unique<sqlite::Database>(file, kSchema);
    damagedFile_ = database->DamagedFile();
    if (!damagedFile_.empty()) {
        engine::Log::Error(file.filename().string() + " was damaged and has been kept as " + damagedFile_.string() +
                           " (" + database->Damage() + ")");
    }
    for (const auto& journal : database->StrayJournals())
        engine::Log::Error("a journal of " + file.filename().string() + " was no file and has been moved to " +
                           journal.string() + "; the store is kept");
    for (auto row = database->Query("SELECT key, value FROM store"); row.Next();) values_[row.Text(0)] = row.Text(1);
    writer_ = std::make_unique<StoreWriter>(std::move(database));
}

DeviceStore::~DeviceStore() = default;

DeviceStore& DeviceStore::Current() {
    return Services::Current().Store();
}

bool DeviceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::optional<std::string> DeviceStore::Find(const std::string& key) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return std::nullopt;
    return entry->second;
}

std::string DeviceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

// The whole text must parse: "42" gives 42, while "42x", a number too large for an int and the
// empty text of a missing key give the fallback.
int DeviceStore::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

std::vector<std::string> DeviceStore::Keys(const std::string& prefix) const {
    std::vector<std::string> keys;
    // The map is sorted, so keys with the same prefix stand side by side and the walk can stop at
    // the first that differs. An empty prefix matches them all.
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void DeviceStore::SetString(const std::string& key, std::string value) {
    if (wiped_ || frozen_) return;
    const auto [entry, isNew] = values_.try_emplace(key);
    // An unchanged value costs no disk write, but a new key is marked pending even when its value
    // is empty.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    pendingKeys_.insert(key);
}

void DeviceStore::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

// The key is pending without a value in the map, which HandOver passes on as a deletion. Unlike
// SetString, this still takes effect after a wipe.
void DeviceStore::DeleteKey(const std::string& key) {
    if (!frozen_ && values_.erase(key) > 0) pendingKeys_.insert(key);
}

void DeviceStore::Wipe(const std::vector<std::string>& kept) {
    // Keys returns a copy, so erasing from the map does not disturb the loop.
    for (const std::string& key : Keys()) {
        if (std::ranges::find(kept, key) == kept.end()) DeleteKey(key);
    }
    wiped_ = true;
}

void DeviceStore::Freeze() {
    pendingKeys_.clear();
    afterCommit_.clear();
    afterLanding_.clear();
    writer_->DropWaiting();
    frozen_ = true;
}

void DeviceStore::EndBackOff() {
    framesUntilRetry_ = 0;
}

void DeviceStore::AfterCommit(std::function<void()> action) {
    if (!frozen_) afterCommit_.push_back(std::move(action));
}

// A failure heard of now waits out the back-off that it begins.
bool DeviceStore::Commit() {
    if (frozen_) return false;
    if (!TakeNews()) {
        if (framesUntilRetry_ > 0) {
            --framesUntilRetry_;
        } else {
            HandOver();
        }
    }
    RunLandedActions();
    // Asked after the actions have run, so a key that one of them writes makes the answer false.
    return HasLandedAll();
}

bool DeviceStore::CommitNow() {
    if (frozen_) return false;
    // This has to come before the hand-over: until a failure has been collected, the writer turns
    // new batches away.
    TakeNews();
    HandOver();
    writer_->WaitUntilIdle();
    // The disk has taken a batch again, so the back-off is over.
    if (!TakeNews()) framesUntilRetry_ = 0;
    return HasLandedAll();
}

bool DeviceStore::IsSettled() const {
    // Freezing can drop a batch that was already numbered, which leaves landed_ behind handed_ for
    // good, so frozen_ is asked first.
    return frozen_ || (HasLandedAll() && afterCommit_.empty() && afterLanding_.empty());
}

bool DeviceStore::TakeNews() {
    StoreWriter::News news = writer_->TakeNews();
    // Landing is handled before failure: when batch 4 has landed and batch 5 has failed, the
    // failure counts as the first of a new series.
    if (news.landed > landed_) {
        landed_ = news.landed;
        failing_ = false;
        handlerHasHeard_ = false;
    }
    if (!news.failure) return false;
    pendingKeys_.merge(news.failedKeys);
    OnCommitFailed(*news.failure);
    return true;
}

// What is pending now is written with the values it has now, so a key whose batch failed takes its latest one.
void DeviceStore::HandOver() {
    if (!pendingKeys_.empty()) {
        StoreWriter::Writes writes;
        for (const std::string& key : pendingKeys_) writes.emplace(key, Find(key));
        handed_ = writer_->Hand(std::move(writes), diskFull_);
        pendingKeys_.clear();
    }
    // With nothing pending, an action is tied to the last batch handed over. If batch 7 fails, its
    // actions stay in the list and run once the retry lands, say as batch 8, because landed_ has
    // then passed 7.
    for (auto& action : std::exchange(afterCommit_, {})) afterLanding_.push_back({handed_, std::move(action)});
}

bool DeviceStore::HasLandedAll() const {
    return pendingKeys_.empty() && landed_ == handed_;
}

void DeviceStore::RunLandedActions() {
    // The list is in batch order, since handed_ only grows, so the actions that are due form its
    // beginning.
    const auto firstWaiting =
        std::ranges::find_if(afterLanding_, [this](const LandingAction& waiting) { return waiting.batch > landed_; });
    std::vector<LandingAction> due(std::make_move_iterator(afterLanding_.begin()),
                                   std::make_move_iterator(firstWaiting));
    afterLanding_.erase(afterLanding_.begin(), firstWaiting);
    // The due actions have left the member list by now, so one that calls CommitNow or Freeze can
    // change that list without upsetting this loop.
    for (const LandingAction& landed : due) engine::RunLogged(landed.action);
}

bool DeviceStore::IsWriting() const {
    return writer_->IsBusy();
}

bool DeviceStore::WaitForDisk() {
    return writer_->WaitUntilIdle();
}

void DeviceStore::HoldWriter(bool held) {
    writer_->Hold(held);
}

// A handler set while commits fail, such as the title's, hears the next failure as the first, so that it tells it.
void DeviceStore::SetCommitFailedHandler(std::function<void(const CommitFailure&, bool)> handler) {
    commitFailedHandler_ = std::move(handler);
    handlerHasHeard_ = false;
}

void DeviceStore::OnCommitFailed(const CommitFailure& failure) {
    // The next 60 calls of Commit only count down, and the 61st hands the keys over, unless the
    // pause is ended earlier.
    framesUntilRetry_ = kFramesBetweenRetries;
    // The log and the handler have a flag each: a handler set in the middle of a series is told of
    // a first failure, while the log stays at one line.
    if (!std::exchange(failing_, true)) engine::Log::Error("cannot save: " + failure.reason);
    if (!commitFailedHandler_) return;
    const bool isFirst = !std::exchange(handlerHasHeard_, true);
    engine::RunLogged([&] { commitFailedHandler_(failure, isFirst); });
}

}  // namespace platform
