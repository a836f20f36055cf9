#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

/// Plays part of a test in a child process that is meant to be killed, and keeps what the test must know of it after
/// the kill: its books as of its last frame, its counts and its clock. These lie in memory that both processes share,
/// the books in two copies, so that a kill in the middle of a write leaves the copy before it.
class ChildLife {
public:
    /// What a life counts, written at the end of each frame; a kill from another thread may find them a frame apart.
    struct Counts {
        int64_t actions = 0, frames = 0, checks = 0;
        /// The virtual clock's ticks.
        int64_t now = 0;
        /// How the life is to end, as the test numbers the ways; -1 before it knows.
        int64_t kill = -1;
    };

    ChildLife();
    ~ChildLife();
    ChildLife(const ChildLife&) = delete;
    ChildLife& operator=(const ChildLife&) = delete;

    /// Runs `life` in a child process, which must end by SIGKILL. Anything else is a failure, which this says.
    std::optional<std::string> Run(const std::function<void()>& life);

    /// For the child, and for the test before the first life.
    void WriteBooks(const std::string& books);
    void WriteCounts(const Counts& counts);

    std::string Books() const;
    Counts ReadCounts() const;

private:
    struct Shared;
    [[noreturn]] void Fail(const std::string& why);

    Shared* shared_;
};

}  // namespace game
