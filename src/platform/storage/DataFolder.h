#pragma once

#include <filesystem>

namespace platform {

/// The folder that holds everything the game keeps. It is readable by its owner alone, and locked against a second
/// game for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder when needed. Throws std::runtime_error when it is unwritable, shared or in use.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// `$XDG_DATA_HOME/quindlebrook`, or `~/.local/share/quindlebrook`.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace platform
