#pragma once

#include <functional>

#include "platform/Service.h"

namespace platform {

/// The store's in-app review prompt. A desktop has no store to review in, so the request fails and callers fall back
/// on the store page; tests can make it available.
class ReviewPrompt : public Service {
public:
    using Callback = std::function<void(const Outcome&)>;
    using Service::Service;

    void RequestReviewFlow(Callback done);
    void LaunchReviewFlow(Callback done);
    void SetAvailable(bool available) { available_ = available; }

private:
    void AnswerAvailability(Callback done);

    bool available_ = false;
};

}  // namespace platform
