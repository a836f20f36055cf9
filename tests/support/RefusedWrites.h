#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>
#include <vector>

// Ways for the system to refuse a program's writes while the disk has room to spare.

/// Marks a file as refusing every write, even root's, or clears the mark; false where the file system or the user may
/// not.
inline bool SetImmutable(const std::filesystem::path& file, bool immutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return done;
}

/// While it lives, no file of this process may grow past the limit. A write beyond fails, instead of the signal that
/// would kill the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, the files refuse every write, even through a descriptor opened before, and even root's. Where the
/// file system or the user may not make them so, `Holds()` is false.
class ImmutableFiles {
public:
    explicit ImmutableFiles(std::vector<std::filesystem::path> files) : files_(std::move(files)) {
        for (const auto& file : files_) holds_ = holds_ && SetImmutable(file, true);
    }
    ~ImmutableFiles() {
        for (const auto& file : files_) SetImmutable(file, false);
    }
    ImmutableFiles(const ImmutableFiles&) = delete;
    ImmutableFiles& operator=(const ImmutableFiles&) = delete;

    bool Holds() const { return holds_; }

private:
    std::vector<std::filesystem::path> files_;
    bool holds_ = true;
};

/// Makes a file read-only for as long as the object lives. The superuser ignores a file's mode, so for them the file
/// is marked immutable, where the file system allows; `IsReadOnly` tells whether either worked.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file) : file_(std::move(file)) {
        std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
        if (!IsReadOnly()) isImmutable_ = SetImmutable(file_, true);
    }
    ~ReadOnlyFile() {
        if (isImmutable_) SetImmutable(file_, false);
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
    std::filesystem::path file_;
    bool isImmutable_ = false;
};
