#pragma once

#include <string>

namespace platform {

/// How a service call ended.
enum class Status : int { Succeeded, Failed, Cancelled };

/// The answer of a service call that yields nothing.
struct Outcome {
    Status status = Status::Succeeded;
    /// What went wrong, for the log; empty unless the call failed.
    std::string error;

    bool Succeeded() const { return status == Status::Succeeded; }
    bool Failed() const { return status == Status::Failed; }
    bool Cancelled() const { return status == Status::Cancelled; }
};

/// The answer of a service call that yields a value. The value is meaningful only on success.
template <class T>
struct Result : Outcome {
    T value{};

    static Result Success(T value) { return {{}, std::move(value)}; }
    static Result Failure(std::string error) { return {{Status::Failed, std::move(error)}, {}}; }
    static Result Cancellation() { return {{Status::Cancelled, {}}, {}}; }
};

}  // namespace platform
