#pragma once

#include <functional>

#include "platform/Service.h"

namespace platform {

/// The social network's start-up. On a desktop it only notes that the app was activated.
class SocialNetwork : public Service {
public:
    using Service::Service;

    void Initialize(std::function<void(const Outcome&)> done);
    bool IsInitialized() const { return m_initialized; }
    void ActivateApp() { m_activated = true; }
    bool WasActivated() const { return m_activated; }

private:
    bool m_initialized = false;
    bool m_activated = false;
};

}  // namespace platform
