#include "platform/device/PushMessaging.h"

namespace platform {

void PushMessaging::Subscribe(std::function<void(const std::string&)> onToken,
                              std::function<void(const PushMessage&)> onMessage) {
    onMessage_ = std::move(onMessage);
    if (CurrentFault() == Fault::None) Answer(std::move(onToken), std::string("desktop"));
}

void PushMessaging::RequestPermission(std::function<void(const Outcome&)> done) {
    if (!AnswerFault(done)) Answer(std::move(done), Outcome{});
}

void PushMessaging::Receive(PushMessage message) {
    Answer(onMessage_, std::move(message));
}

}  // namespace platform
