/*
 * Queues jobs under one mutex for the worker threads and for callers of Help, which take them
 * oldest first through Next. Results and exceptions travel through futures, so a failing job does
 * not end its worker.
 */
#include "engine/render/RasterPool.h"

#include <algorithm>

namespace engine {
namespace {

/// The game's thread fills pictures too while it waits, and the rasteriser and the mixer want cores of their own.
constexpr int kMostThreads = 3;

}  // namespace

RasterPool& RasterPool::Shared() {
    // The number of cores may be unknown and come as 0. Cast before the subtraction, that gives -1
    // and so one thread, not a huge wrapped number.
    static RasterPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
    return pool;
}

RasterPool::RasterPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::future<Bitmap> RasterPool::Run(Job job) {
    std::packaged_task<Bitmap()> task(std::move(job));
    std::future<Bitmap> result = task.get_future();
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
}

void RasterPool::Help() {
    while (std::optional<std::packaged_task<Bitmap()>> task = Next(false)) (*task)();
}

std::optional<std::packaged_task<Bitmap()>> RasterPool::Next(bool waits) {
    std::unique_lock lock(mutex_);
    if (waits) wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping does not cut the queue short: workers leave only once it is empty, so queued jobs
    // still fulfil their futures.
    if (jobs_.empty()) return std::nullopt;
    std::packaged_task<Bitmap()> task = std::move(jobs_.front());
    jobs_.pop_front();
    return task;
}

void RasterPool::Work() {
    while (std::optional<std::packaged_task<Bitmap()>> task = Next(true)) (*task)();
}

}  // namespace engine
