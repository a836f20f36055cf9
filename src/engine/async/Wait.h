#pragma once

#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace engine {

/// The two points of a frame at which tasks resume.
enum class ResumePoint { Update, EndOfFrame };

/// What a task awaits to give the frame back: `co_await Delay(0.5)`. Made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, CancellationToken token, ResumePoint point = ResumePoint::Update)
        : isOver_(std::move(isOver)), token_(std::move(token)), point_(point) {}

    bool await_ready() const { return token_.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Enqueue(frame.promise().state);
    }
    void await_resume() const;

private:
    friend class Scheduler;
    void Enqueue(std::shared_ptr<TaskState> task);
    /// An error of the condition ends the wait and is thrown in the task.
    bool Poll();

    std::function<bool()> isOver_;
    CancellationToken token_;
    ResumePoint point_;
    std::exception_ptr error_;
};

// All but EndOfFrame resume in a later frame, before its Update hooks. With a cancelled token they throw
// OperationCanceled.

Wait NextFrame(CancellationToken token = {});
Wait Delay(double seconds, CancellationToken token = {});
/// Tests the condition once a frame, from the next frame on.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Resumes after this frame's LateUpdate hooks, with the layout settled.
Wait EndOfFrame();

}  // namespace engine
