#pragma once

#include <string>

#include "game/core/SingletonMono.h"

namespace platform {
struct PushMessage;
}

namespace game {

/// Hands the device's push token to attribution, and shows push messages as local notifications.
class FirebaseCloudMessagingManage : public SingletonMono<FirebaseCloudMessagingManage> {
protected:
    void Start() override;

private:
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
};

}  // namespace game
