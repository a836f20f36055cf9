/*
 * Slips a layer between SQLite and the system's file system, so that the process can be killed at
 * a chosen write. WatchWrites registers a copy of the default file system with its own xOpen, and
 * Open gives the files the forwarding methods of g_methods. KillAtWrite sets g_writesLeft, which
 * Write and Sync count down until KillNow sends SIGKILL. KillAfter needs none of this and leaves
 * the kill to a system timer.
 */
#include "tests/play/stress/Killer.h"

#include <signal.h>
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <system_error>

namespace game {
namespace {

/// A file of the system's own kind of file system, followed in memory by that file.
struct WatchedFile {
    // This must stay the first member, because SQLite passes the file as a sqlite3_file pointer,
    // which Real casts back to a WatchedFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_watching;
sqlite3_io_methods g_methods;
/// The writes left before the kill; 0 while none is planned.
std::atomic<int> g_writesLeft = 0;

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->real;
}

// Only the thread that takes the count from 1 to 0 kills. A failed exchange reloads left, and a
// successful one leaves in it the value before the step. With 3 planned, two writes see 3 and 2
// and go on; the next sees 1 and dies before its data reaches the real file.
void CountWrite() {
    int left = g_writesLeft.load();
    while (left > 0 && !g_writesLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 1) Killer::KillNow();
}

// Each passes the call on to the real file; the writes and syncs count down first.
int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    CountWrite();
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    CountWrite();
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* const watched = reinterpret_cast<WatchedFile*>(file);
    // SQLite allocates szOsFile bytes for a file, a size that WatchWrites enlarged, so the real
    // file's structure fits right behind this one.
    watched->real = reinterpret_cast<sqlite3_file*>(watched + 1);
    watched->base.pMethods = nullptr;
    const int code = g_system->xOpen(g_system, name, watched->real, flags, outFlags);
    const sqlite3_io_methods* const real = watched->real->pMethods;
    // A null pMethods tells SQLite not to call xClose. Where the real open set methods they are
    // wrapped whatever the code, so that SQLite can still close the file.
    if (!real) return code;
    if (g_methods.iVersion == 0) {
        // The version tells SQLite which of the later methods it may call, so it is copied from
        // the real file rather than fixed here.
        g_methods = {real->iVersion,
                     Close,
                     Read,
                     Write,
                     Truncate,
                     Sync,
                     FileSize,
                     Lock,
                     Unlock,
                     CheckReservedLock,
                     FileControl,
                     SectorSize,
                     DeviceCharacteristics,
                     real->xShmMap ? ShmMap : nullptr,
                     ShmLock,
                     ShmBarrier,
                     ShmUnmap,
                     real->iVersion >= 3 ? Fetch : nullptr,
                     Unfetch};
    }
    watched->base.pMethods = &g_methods;
    return code;
}

}  // namespace

void Killer::WatchWrites() {
    // A second pass would find the watcher itself as the default, and Open would then call itself
    // without end.
    if (g_system) return;
    g_system = sqlite3_vfs_find(nullptr);
    if (!g_system) throw std::runtime_error("SQLite has no file system");
    g_watching = *g_system;
    g_watching.zName = "watched";
    g_watching.szOsFile = static_cast<int>(sizeof(WatchedFile)) + g_system->szOsFile;
    // The other functions are copied unchanged, so deleting a file, for one, goes straight to the
    // system and does not count as a write.
    g_watching.xOpen = Open;
    if (sqlite3_vfs_register(&g_watching, 1) != SQLITE_OK) throw std::runtime_error("SQLite refused the watcher");
}

void Killer::KillNow() {
    kill(getpid(), SIGKILL);
    // Not reached: SIGKILL cannot be caught, and it is sent to this very process.
    _exit(EXIT_FAILURE);
}

void Killer::KillAtWrite(int count) {
    if (!g_system) throw std::logic_error("the databases' writes are not watched");
    // A count of 0 or less becomes 1, the very next write, because 0 would mean that no kill is
    // planned.
    g_writesLeft = std::max(count, 1);
}

void Killer::KillAfter(std::chrono::nanoseconds time) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // The clock is the calling thread's processor time, so call this on the thread to be timed;
    // time that it spends asleep does not count.
    if (timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer) != 0)
        throw std::system_error(errno, std::generic_category(), "timer_create");
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    itimerspec when{};
    // A zero it_value would disarm the timer, hence at least 1 ns: 2.5 s becomes 2 s and 500000000
    // ns, and 0 s becomes 1 ns.
    when.it_value = {.tv_sec = seconds.count(), .tv_nsec = std::max<long>((time - seconds).count(), 1)};
    if (timer_settime(timer, 0, &when, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "timer_settime");
}

std::chrono::nanoseconds Killer::ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace game
