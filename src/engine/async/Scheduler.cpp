/*
 * Keeps the waiting tasks in one list per resume point and resumes those whose wait is over.
 */
#include "engine/async/Scheduler.h"

#include "engine/scene/Engine.h"

namespace engine {

void Scheduler::Add(Wait& wait, std::shared_ptr<TaskState> task) {
    waiting_.at(static_cast<size_t>(wait.point_)).push_back({&wait, std::move(task), Time::FrameCount()});
}

void Scheduler::Run(ResumePoint point) {
    auto& waiting = waiting_.at(static_cast<size_t>(point));
    const int64_t frame = Time::FrameCount();
    // By index, and only as far as the list reaches now: a resumed task appends its next wait.
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        // A wait added in this frame is first polled in the next one, except at the end of the
        // frame. An abandoned task is resumed without asking its wait.
        const bool mayEnd = point == ResumePoint::EndOfFrame || waiting[i].frame < frame;
        if (waiting[i].task->IsAbandoned() || (mayEnd && waiting[i].wait->Poll())) {
            // Emptied before resuming, because the task may grow the list and move its entries;
            // the empty task also marks the entry for removal.
            std::exchange(waiting[i].task, nullptr)->Resume();
        }
    }
    std::erase_if(waiting, [](const Entry& entry) { return !entry.task; });

    if (point != ResumePoint::EndOfFrame) return;
    for (const auto& task : std::exchange(failed_, {})) task->LogUnseenError();
}

void Scheduler::StopAll() {
    for (auto& waiting : waiting_) {
        // Takes the list out first, so a task that waits again cannot disturb the loop.
        for (const Entry& entry : std::exchange(waiting, {})) {
            entry.task->Stop();
            entry.task->Resume();
        }
    }
}

}  // namespace engine
