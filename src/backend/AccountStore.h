#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sqlite/Database.h"

namespace backend {

struct Account {
    /// The number that players may show to others, unlike their user id.
    int number = 0;
    std::string name;
    int nameChangeCount = 0;
    int picture = 0;
    int pictureFrame = 0;
};

/// One part of a player's save. The backend never looks inside the value.
struct SavePart {
    std::string key;
    std::string value;
    int version = 0;
};

/// The backend's accounts and their saves, keyed by user id.
class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);

    std::optional<Account> Find(const std::string& user);
    /// Leaves an existing account as it is.
    void Create(const std::string& user);
    /// Deletes the account with its saves.
    void Delete(const std::string& user);
    void Rename(const std::string& user, const std::string& name);
    void SetPicture(const std::string& user, int picture, int frame);

    /// The version given for a stored part whose own version was damaged on the disk.
    static constexpr int kDamagedVersion = -1;

    /// Whether any of the parts has a lower version than the stored one. A damaged stored version never makes an
    /// upload stale, so that the device's part replaces it.
    bool IsStale(const std::string& user, const std::vector<SavePart>& parts);
    /// Stores all of the parts or none.
    void Save(const std::string& user, const std::vector<SavePart>& parts);
    /// The stored parts, among those listed, whose version is strictly above the listed one, and those whose version
    /// is damaged, with `kDamagedVersion`.
    std::vector<SavePart> NewerThan(const std::string& user, const std::vector<SavePart>& known);

private:
    sqlite::Database database_;
};

}  // namespace backend
