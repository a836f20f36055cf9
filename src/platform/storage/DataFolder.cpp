/*
 * Claims a folder for one running game: creates it, refuses a shared one, strips the access of
 * group and others, then takes an flock on a file inside. The sharing check has to come before the
 * change of permissions, which would already have shut other users out. The destructor closes the
 * descriptor, which gives up the lock. DefaultPath only works out a path and creates nothing.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Like /tmp. Making such a folder private would lock every other program out of it.
bool IsShared(const fs::path& folder) {
    return (fs::status(folder).permissions() & fs::perms::sticky_bit) != fs::perms::none;
}

[[noreturn]] void ThrowUnwritable(const fs::path& path, const std::error_code& error) {
    throw std::runtime_error("cannot write to the data folder " + path.string() + ": " + error.message());
}

}  // namespace

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (!error && IsShared(path_)) {
        throw std::runtime_error("the data folder " + path_.string() +
                                 " is shared by all users; name a folder inside it");
    }
    if (!error) fs::permissions(path_, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
    if (error) ThrowUnwritable(path_, error);

    // Close-on-exec keeps a program started by the game from inheriting the descriptor, and the
    // lock with it.
    lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) ThrowUnwritable(path_, {errno, std::generic_category()});
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(lock_);
        throw std::runtime_error("another Quindlebrook is already running on the data folder " + path_.string());
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

fs::path DataFolder::DefaultPath() {
    // A relative XDG_DATA_HOME is passed over as if it were unset.
    if (const fs::path dataHome = EnvironmentPath("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "quindlebrook";
    const fs::path home = EnvironmentPath("HOME");
    // An empty HOME would give a path relative to the working directory.
    if (home.empty())
        throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
    return home / ".local/share/quindlebrook";
}

}  // namespace platform
