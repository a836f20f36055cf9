#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// Sixty steps of 1/60 s must make a second, whichever way their sum was rounded.
constexpr double kTimeTolerance = 1e-7;

Wait UntilElapsed(double (*clock)(), double seconds, CancellationToken token) {
    return {[clock, end = clock() + seconds - kTimeTolerance] { return clock() >= end; }, std::move(token)};
}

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
        return token_.IsCancelled() || !isOver_ || isOver_();
    } catch (...) {
        error_ = std::current_exception();
        return true;
    }
}

Wait NextFrame(CancellationToken token) {
    return {nullptr, std::move(token)};
}

Wait DelayFrames(int frames, CancellationToken token) {
    return {[end = Time::FrameCount() + frames] { return Time::FrameCount() >= end; }, std::move(token)};
}

Wait Delay(double seconds, CancellationToken token) {
    return UntilElapsed(Time::Now, seconds, std::move(token));
}

Wait DelayUnscaled(double seconds, CancellationToken token) {
    return UntilElapsed(Time::UnscaledNow, seconds, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {std::move(condition), std::move(token)};
}

Wait EndOfFrame() {
    return {nullptr, {}, ResumePoint::EndOfFrame};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace engine
