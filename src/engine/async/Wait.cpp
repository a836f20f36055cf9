/*
 * Makes the waits and tells the scheduler when one is over. An error of a condition is kept by
 * Poll and thrown by await_resume, inside the waiting task.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// Sixty steps of 1/60 s must make a second, whichever way their sum was rounded.
constexpr double kTimeTolerance = 1e-7;

}  // namespace

void Wait::await_resume() const {
    token_.ThrowIfCancelled();
    if (error_) std::rethrow_exception(error_);
}

void Wait::Enqueue(std::shared_ptr<TaskState> task) {
    Engine::System<Scheduler>().Add(*this, std::move(task));
}

bool Wait::Poll() {
    try {
        // Cancellation comes first, so that a cancelled wait does not run its condition; without a
        // condition the first poll ends the wait.
        return token_.IsCancelled() || !isOver_ || isOver_();
    } catch (...) {
        error_ = std::current_exception();
        return true;
    }
}

Wait NextFrame(CancellationToken token) {
    return {nullptr, std::move(token)};
}

Wait Delay(double seconds, CancellationToken token) {
    // The end is fixed by the call, not by the await.
    return {[end = Time::Now() + seconds - kTimeTolerance] { return Time::Now() >= end; }, std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {std::move(condition), std::move(token)};
}

Wait EndOfFrame() {
    return {nullptr, {}, ResumePoint::EndOfFrame};
}

}  // namespace engine
