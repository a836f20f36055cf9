#include "engine/base/StandardError.h"

#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace engine {
namespace {

constexpr std::size_t kPiecesPerWrite = 8;
/// What a refused write may raise besides its error: a reader that has gone, a file past its size limit.
constexpr std::array kSignalsOfRefusal = {SIGPIPE, SIGXFSZ};

/// Holds back, on this thread, the signals that a refused write raises, which would end the program, so that such a
/// write only fails; on leaving, it drops those that the writes raised and leaves those that were pending before.
class SignalsHeldBack {
public:
    SignalsHeldBack() {
        sigemptyset(&held_);
        for (const int signal : kSignalsOfRefusal) sigaddset(&held_, signal);
        sigpending(&pendingBefore_);
        blocked_ = pthread_sigmask(SIG_BLOCK, &held_, &previous_) == 0;
    }
    ~SignalsHeldBack() {
        if (!blocked_) return;
        sigset_t raised;
        sigpending(&raised);
        for (const int signal : kSignalsOfRefusal) {
            if (sigismember(&raised, signal) != 1 || sigismember(&pendingBefore_, signal) == 1) continue;
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, signal);
            const timespec now{};
            sigtimedwait(&one, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t held_{};
    sigset_t previous_{};
    sigset_t pendingBefore_{};
    bool blocked_ = false;
};

/// Writes `count` parts, none of them empty, whole as long as the descriptor takes bytes; false once it refuses.
bool WriteAll(iovec* parts, std::size_t count) {
    while (count > 0) {
        const ssize_t written = writev(STDERR_FILENO, parts, static_cast<int>(count));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A signal or a nearly full pipe may take part of it; the rest follows.
        for (auto left = static_cast<std::size_t>(written); left > 0;) {
            const std::size_t taken = std::min(left, parts->iov_len);
            parts->iov_base = static_cast<char*>(parts->iov_base) + taken;
            parts->iov_len -= taken;
            left -= taken;
            if (parts->iov_len > 0) continue;
            ++parts;
            --count;
        }
    }
    return true;
}

void WritePieces(std::initializer_list<std::string_view> pieces) {
    std::array<iovec, kPiecesPerWrite> parts{};
    std::size_t count = 0;
    for (const std::string_view piece : pieces) {
        if (piece.empty()) continue;
        parts[count++] = {.iov_base = const_cast<char*>(piece.data()), .iov_len = piece.size()};
        if (count < parts.size()) continue;
        if (!WriteAll(parts.data(), count)) return;
        count = 0;
    }
    WriteAll(parts.data(), count);
}

}  // namespace

void WriteToStandardError(std::initializer_list<std::string_view> pieces) noexcept {
    // A caller may still look at the error that it is telling of.
    const int savedError = errno;
    {
        const SignalsHeldBack held;
        WritePieces(pieces);
    }
    errno = savedError;
}

}  // namespace engine
