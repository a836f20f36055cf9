#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// A few threads that make the pixels of new pictures, so that a frame which first shows many of them does not read
/// and fill each in turn. A job shares nothing with the game: it gets copies of what it needs, never logs, and
/// reports failure through its future. The game's logic never runs here.
class RasterPool {
public:
    using Job = std::function<Bitmap()>;

    /// The one that the atlases share.
    static RasterPool& Shared();

    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    std::future<Bitmap> Run(Job job);
    /// Runs the jobs that no thread has begun on the calling one, which is then free to wait for the others.
    void Help();

private:
    /// Empty once there is nothing left to do, or, when it waits for work, once the pool stops.
    std::optional<std::packaged_task<Bitmap()>> Next(bool waits);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Bitmap()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
