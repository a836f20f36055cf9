#include "platform/storage/DeviceStore.h"

#include <charconv>
#include <utility>

#include "engine/base/Log.h"
#include "platform/Services.h"
#include "sqlite/Database.h"

namespace platform {
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
constexpr int kFramesBetweenRetries = 60;

}  // namespace

DeviceStore::DeviceStore(const std::filesystem::path& file)
    : database_(std::make_unique<sqlite::Database>(file, kSchema)), damagedFile_(database_->DamagedFile()) {
    if (!damagedFile_.empty()) {
        engine::Log::Error(file.filename().string() + " was damaged and has been kept as " + damagedFile_.string() +
                           " (" + database_->Damage() + ")");
    }
    for (auto row = database_->Query("SELECT key, value FROM store"); row.Next();) values_[row.Text(0)] = row.Text(1);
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

int DeviceStore::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

std::vector<std::string> DeviceStore::Keys(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void DeviceStore::SetString(const std::string& key, std::string value) {
    if (wiped_ || frozen_) return;
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    pendingKeys_.insert(key);
}

void DeviceStore::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void DeviceStore::DeleteKey(const std::string& key) {
    if (!frozen_ && values_.erase(key) > 0) pendingKeys_.insert(key);
}

void DeviceStore::Wipe() {
    for (const std::string& key : Keys()) DeleteKey(key);
    wiped_ = true;
}

void DeviceStore::Freeze() {
    pendingKeys_.clear();
    afterCommit_.clear();
    frozen_ = true;
}

void DeviceStore::Flush() {
    framesUntilRetry_ = 0;
}

void DeviceStore::AfterCommit(std::function<void()> action) {
    if (!frozen_) afterCommit_.push_back(std::move(action));
}

bool DeviceStore::Commit() {
    if (framesUntilRetry_ > 0) {
        --framesUntilRetry_;
        return false;
    }
    try {
        WritePending();
    } catch (const std::exception& error) {
        OnCommitFailed(error.what());
        return false;
    }
    failing_ = false;
    for (const auto& action : std::exchange(afterCommit_, {})) engine::RunLogged(action);
    return true;
}

void DeviceStore::WritePending() {
    if (pendingKeys_.empty()) return;
    database_->Transaction([this] {
        for (const std::string& key : pendingKeys_) {
            if (HasKey(key)) {
                database_->Run("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)", key, values_.at(key));
            } else {
                database_->Run("DELETE FROM store WHERE key = ?", key);
            }
        }
        if (diskFull_) throw std::runtime_error("database or disk is full");
    });
    pendingKeys_.clear();
}

void DeviceStore::SetCommitFailedHandler(std::function<void(const std::string&)> handler) {
    commitFailedHandler_ = std::move(handler);
}

void DeviceStore::OnCommitFailed(const std::string& reason) {
    framesUntilRetry_ = kFramesBetweenRetries;
    if (std::exchange(failing_, true)) return;
    engine::Log::Error("cannot save: " + reason);
    if (commitFailedHandler_) engine::RunLogged([&] { commitFailedHandler_(reason); });
}

}  // namespace platform
