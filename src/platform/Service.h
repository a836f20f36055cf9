#pragma once

#include <functional>

#include "platform/AnswerQueue.h"
#include "platform/Outcome.h"

namespace platform {

/// A way for a service to misbehave on purpose.
enum class Fault : int { None, Fail, Hang, Cancel };

/// Base of the device services that answer through callbacks. Each answers on a later frame, on the main loop, and
/// tests can make each fail, hang or cancel.
class Service {
public:
    explicit Service(AnswerQueue& answers) : answers_(answers) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Applies to every call from now on.
    void SetFault(Fault fault) { fault_ = fault; }

protected:
    ~Service() = default;

    Fault CurrentFault() const { return fault_; }
    void Post(std::function<void()> answer) { answers_.Post(std::move(answer)); }

    /// Hands `answer` to `done` on the next frame.
    template <class R>
    void Answer(std::function<void(const R&)> done, R answer) {
        if (done) Post([done = std::move(done), answer = std::move(answer)] { done(answer); });
    }

    /// When a fault is set, answers as it says (a hang never answers) and returns true.
    template <class R>
    bool AnswerFault(const std::function<void(const R&)>& done) {
        if (fault_ == Fault::None) return false;
        if (fault_ == Fault::Hang) return true;
        R answer;
        answer.status = fault_ == Fault::Fail ? Status::Failed : Status::Cancelled;
        if (answer.Failed()) answer.error = "the service is out of order";
        Answer(done, std::move(answer));
        return true;
    }

private:
    AnswerQueue& answers_;
    Fault fault_ = Fault::None;
};

}  // namespace platform
