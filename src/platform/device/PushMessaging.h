#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace platform {

struct PushMessage {
    struct NotificationPart {
        std::string title;
        std::string body;
    };
    std::optional<NotificationPart> notification;
};

/// Push messaging. A desktop has a token but no sender: messages come only through `Receive`.
class PushMessaging : public Service {
public:
    using Service::Service;

    /// The device's token follows on the next frame.
    void Subscribe(std::function<void(const std::string& token)> onToken,
                   std::function<void(const PushMessage&)> onMessage);
    void RequestPermission(std::function<void(const Outcome&)> done);
    /// Hands a message to the subscriber as if it had just arrived.
    void Receive(PushMessage message);

private:
    std::function<void(const PushMessage&)> onMessage_;
};

}  // namespace platform
