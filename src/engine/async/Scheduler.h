#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/async/Wait.h"

namespace engine {

/// The engine system that keeps waiting tasks and resumes them, in the order in which they began to wait.
class Scheduler {
public:
    void Add(Wait& wait, std::shared_ptr<TaskState> task);
    /// Logs the task's error at the end of the frame, unless a holder of its handle has awaited it by then.
    void WatchFailed(std::shared_ptr<TaskState> task) { failed_.push_back(std::move(task)); }
    void Run(ResumePoint point);
    /// Frees the frames of all waiting tasks.
    void StopAll();

private:
    struct Entry {
        /// Lives in the task's frame, which only the scheduler frees while the task waits here.
        Wait* wait;
        std::shared_ptr<TaskState> task;
        int64_t frame;
    };

    std::array<std::vector<Entry>, 2> waiting_;
    std::vector<std::shared_ptr<TaskState>> failed_;
};

}  // namespace engine
