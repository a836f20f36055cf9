#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

/// Makes a file read-only for as long as the object lives. The superuser ignores a file's mode, so for them the file
/// is marked immutable, where the file system allows; `IsReadOnly` tells whether either worked.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)) {
        std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
        if (!IsReadOnly()) isImmutable_ = SetImmutable(true);
    }
    ~ReadOnlyFile() {
        if (isImmutable_) SetImmutable(false);
        std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsReadOnly() const {
        const int descriptor = open(file_.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor >= 0) close(descriptor);
        return descriptor < 0;
    }

private:
    bool SetImmutable(bool immutable) const {
        const int descriptor = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) close(descriptor);
        return done;
    }

    std::filesystem::path file_;
    bool isImmutable_ = false;
};
