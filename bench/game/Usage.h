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

    static Times Now();
    template <class Work>
    static Times Of(const Work& work) {
        const Times start = Now();
        work();
        return Now() - start;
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
