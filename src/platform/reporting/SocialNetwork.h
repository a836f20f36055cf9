#pragma once

#include <functional>

#include "platform/Service.h"

namespace platform {

/// The social network's start-up. On a desktop it only notes that the app was activated.
class SocialNetwork : public Service {
public:
    using Service::Service;

    void Initialize(std::function<void(const Outcome&)> done);
    bool IsInitialized() const { return initialized_; }
    void ActivateApp() { activated_ = true; }
    bool WasActivated() const { return activated_; }

private:
    bool initialized_ = false;
    bool activated_ = false;
};

}  // namespace platform
