#pragma once

// What this process has used so far. Times are in milliseconds, sizes in megabytes.
namespace bench {

/// A reading of the three clocks, or the difference of two.
struct Times {
    /// CPU time of the game's own thread, which other work on the machine hardly changes.
    double thread = 0;
    /// CPU time of all threads, a software rasteriser's among them.
    double process = 0;
    double wall = 0;

    enum class Clock { Thread, Process, Wall };
    static double Read(Clock clock);
    static Times Now();
    /// Each clock's span holds none of the slower readings of the others: the clocks of CPU time take microseconds
    /// when the rasteriser runs many threads.
    template <class Work>
    static Times Of(const Work& work) {
        Times start;
        start.process = Read(Clock::Process);
        start.thread = Read(Clock::Thread);
        start.wall = Read(Clock::Wall);
        work();
        Times end;
        end.wall = Read(Clock::Wall);
        end.thread = Read(Clock::Thread);
        end.process = Read(Clock::Process);
        return end - start;
    }
    Times operator+(const Times& other) const {
        return {thread + other.thread, process + other.process, wall + other.wall};
    }
    Times operator-(const Times& other) const {
        return {thread - other.thread, process - other.process, wall - other.wall};
    }
};

double ResidentMemory();
double PeakResidentMemory();

}  // namespace bench
