#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// What a task's frame, its handles and the scheduler share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState() = default;

    bool IsDone() const { return done_; }
    /// True once it may never resume: stopped, or its owner destroyed.
    bool IsAbandoned() const { return stopped_ || owner_.HasEnded(); }
    void Begin(std::coroutine_handle<> frame, Lifetime owner);
    /// Continues the task, or frees its frame when it is abandoned.
    void Resume();
    void Stop();
    /// Resumes `waiter` when this task ends; when this one is abandoned, so is the waiter.
    void AddWaiter(std::shared_ptr<TaskState> waiter);
    void Fail(std::exception_ptr error) { error_ = std::move(error); }
    /// Called as the frame goes, whether the body ran to its end or not.
    void End(bool completed);
    void RethrowError();
    void AddHandle() { ++handles_; }
    void RemoveHandle();
    void LogUnseenError();

private:
    std::coroutine_handle<> frame_;
    Lifetime owner_;
    std::vector<std::shared_ptr<TaskState>> waiters_;
    std::exception_ptr error_;
    int handles_ = 0;
    bool done_ = false, stopped_ = false, errorSeen_ = false;
};

template <class T>
class Task;

namespace detail {

template <class T>
struct ResultState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct PromiseBase {
    PromiseBase() = default;
    /// The first argument of a method is its object, which so becomes the task's owner.
    template <class First, class... Rest>
    explicit PromiseBase(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>) owner = first.GetLifetime();
    }

    /// Frees the frame before the waiters go on, so that they find its locals gone.
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            const auto state = frame.promise().state;
            frame.destroy();
            state->End(true);
        }
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->Fail(std::current_exception()); }

    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    Lifetime owner;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    Task<T> get_return_object();
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

/// A coroutine on the main loop. It runs at once up to its first wait and goes on by itself, whether or not anybody
/// keeps or awaits this handle. Awaiting gives its result or rethrows its error; an error that nobody awaits is logged.
///
/// A coroutine method of an Object, or a function whose first parameter is a reference to one, is owned by it and
/// never resumes once it is destroyed; neither does whoever awaits it. Take other parameters by value, and write no
/// coroutine lambdas: their captures die at the first wait. The things to wait for are in Wait.h.
template <class T = void>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// An empty handle counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : state_(std::move(state)) {
        if (state_) state_->AddHandle();
    }
    Task(const Task& other) : Task(other.state_) {}
    Task(Task&& other) noexcept = default;
    Task& operator=(Task other) noexcept {
        state_.swap(other.state_);
        return *this;
    }
    ~Task() {
        if (state_) state_->RemoveHandle();
    }

    bool IsRunning() const { return state_ && !state_->IsDone() && !state_->IsAbandoned(); }
    /// The task never resumes from the wait that it is in or reaches next. Tasks that it started go on.
    void Stop() const {
        if (state_) state_->Stop();
    }
    /// Says at the call site that the task is meant to run on by itself.
    void Forget() { *this = {}; }

    bool await_ready() const { return !state_ || state_->IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        state_->AddWaiter(waiter.promise().state);
    }
    T await_resume() const {
        if (state_) state_->RethrowError();
        if constexpr (!std::is_void_v<T>) return Shared(state_)->value.value();
    }

private:
    std::shared_ptr<detail::ResultState<T>> state_;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
    this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), this->owner);
    return Task<T>(this->state);
}

inline Task<void> detail::Promise<void>::get_return_object() {
    state->Begin(std::coroutine_handle<Promise>::from_promise(*this), owner);
    return Task<void>(state);
}

}  // namespace engine
