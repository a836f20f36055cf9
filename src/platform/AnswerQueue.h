#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Holds the services' answers until the next frame, so that no callback runs inside the call that asked for it.
class AnswerQueue {
public:
    void Post(std::function<void()> answer);
    /// Runs the answers posted so far; those they post in turn wait for the next call. An error is logged.
    void Deliver();
    bool IsEmpty() const { return answers_.empty(); }

private:
    std::vector<std::function<void()>> answers_;
};

}  // namespace platform
