/*
 * Drives a coroutine from its start to the release of its frame. A body that ran to its end and an
 * abandoned one both finish in End, which passes the outcome on to the waiters and then settles
 * who reports an error.
 */
#include "engine/async/Task.h"

#include "engine/async/Cancellation.h"
#include "engine/async/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

void TaskState::Begin(std::coroutine_handle<> frame, Lifetime owner) {
    frame_ = frame;
    owner_ = std::move(owner);
}

void TaskState::Resume() {
    if (!frame_) return;
    // The frame's promise holds a reference to this state, so freeing the frame could free the
    // state before End has run.
    const auto self = shared_from_this();
    if (!IsAbandoned()) {
        frame_.resume();
        return;
    }
    std::exchange(frame_, nullptr).destroy();
    End(false);
}

void TaskState::Stop() {
    if (!done_) stopped_ = true;
}

void TaskState::AddWaiter(std::shared_ptr<TaskState> waiter) {
    // await_ready lets only an unfinished task get here, so a missing frame means that it was
    // abandoned.
    if (frame_) {
        waiters_.push_back(std::move(waiter));
        return;
    }
    waiter->Stop();
    waiter->Resume();
}

void TaskState::End(bool completed) {
    frame_ = nullptr;
    done_ = completed;
    for (const auto& waiter : std::exchange(waiters_, {})) {
        if (!completed) waiter->Stop();
        waiter->Resume();
    }
    if (handles_ == 0) {
        LogUnseenError();
    } else if (error_ && !errorSeen_ && Engine::Exists()) {
        Engine::System<Scheduler>().WatchFailed(shared_from_this());
    }
}

void TaskState::RethrowError() {
    errorSeen_ = true;
    if (error_) std::rethrow_exception(error_);
}

void TaskState::RemoveHandle() {
    if (--handles_ == 0) LogUnseenError();
}

void TaskState::LogUnseenError() {
    if (!error_ || errorSeen_) return;
    try {
        RethrowError();
    } catch (const OperationCanceled&) {
        // Whoever cancelled it knows.
    } catch (const std::exception& error) {
        Log::Exception(error, "a task");
    }
}

}  // namespace engine
