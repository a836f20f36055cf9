#pragma once

#include <chrono>

namespace engine {

/// Where the last frame of a window spent its real time, in milliseconds: `Engine::System<FrameTiming>()`. It stays at
/// zero in a run without a window.
struct FrameTiming {
    double logic = 0;
    /// Building the batches.
    double drawing = 0;
    /// Handing them to the graphics driver, and waiting for it.
    double presenting = 0;
};

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
