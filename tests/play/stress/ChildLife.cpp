/*
 * Forks a child that runs a callback until SIGKILL ends it, and lets the parent read what the
 * child had recorded. The records lie in one anonymous shared mapping, made before the fork and so
 * visible to both at the same address. Books of one life stay there for the next, while the
 * failure text is cleared for each run.
 */
#include "tests/play/stress/ChildLife.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace game {

namespace {

constexpr size_t kBooksSize = 4 << 20, kFailureSize = 64 << 10;

}  // namespace

// Holds its data in place, since a pointer to the heap would lead into memory that the other
// process does not share.
struct ChildLife::Shared {
    struct Copy {
        size_t size;
        char text[kBooksSize];
    };
    Copy books[2];
    /// Which copy is whole.
    std::atomic<int> current;
    std::atomic<int64_t> actions, frames, checks, now, kill;
    size_t failureSize;
    char failure[kFailureSize];
};

ChildLife::ChildLife() {
    void* const memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    // The zeros make copy 0 current with a size of 0, so Books gives an empty text before the
    // first write.
    shared_ = new (memory) Shared{};
}

ChildLife::~ChildLife() {
    munmap(shared_, sizeof(Shared));
}

std::optional<std::string> ChildLife::Run(const std::function<void()>& life) {
    shared_->failureSize = 0;
    // What is buffered would otherwise be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        try {
            life();
        } catch (const std::exception& error) {
            Fail(error.what());
        } catch (...) {
            Fail("Something that is no exception was thrown");
        }
        // Reached when the callback returns. Fail does not return, so the child never runs on into
        // the parent's code below.
        Fail("The life ended without being killed");
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    // Tested first, since the kill is the expected end. The child's own message comes next, as it
    // says more than the exit code that Fail leaves with it.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
    if (shared_->failureSize > 0) return std::string(shared_->failure, shared_->failureSize);
    if (WIFSIGNALED(status)) return fmt::format("The child died of signal {}", WTERMSIG(status));
    return fmt::format("The child exited with {}", WEXITSTATUS(status));
}

void ChildLife::Fail(const std::string& why) {
    shared_->failureSize = std::min(why.size(), kFailureSize);
    std::memcpy(shared_->failure, why.data(), shared_->failureSize);
    // Skips the exit handlers and stream buffers that the child inherited from the parent.
    _exit(EXIT_FAILURE);
}

void ChildLife::WriteBooks(const std::string& books) {
    if (books.size() > kBooksSize) throw std::length_error("The books outgrow the memory that is shared");
    const int spare = 1 - shared_->current.load();
    Shared::Copy& copy = shared_->books[spare];
    std::memcpy(copy.text, books.data(), books.size());
    copy.size = books.size();
    // Has to come last, after text and size are complete. With current at 0 the spare was 1, and
    // the next write goes to 0 again.
    shared_->current.store(spare);
}

void ChildLife::WriteCounts(const Counts& counts) {
    shared_->actions = counts.actions;
    shared_->frames = counts.frames;
    shared_->checks = counts.checks;
    shared_->now = counts.now;
    shared_->kill = counts.kill;
}

std::string ChildLife::Books() const {
    const Shared::Copy& copy = shared_->books[shared_->current.load()];
    return {copy.text, copy.size};
}

ChildLife::Counts ChildLife::ReadCounts() const {
    return {.actions = shared_->actions,
            .frames = shared_->frames,
            .checks = shared_->checks,
            .now = shared_->now,
            .kill = shared_->kill};
}

}  // namespace game
