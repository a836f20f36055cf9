/*
 * Subscribes to push messaging on start, then routes what arrives: a token goes straight to
 * attribution, and a message's title and body go to NotificationManager with the current time as
 * their fire time.
 */
#include "game/online/FirebaseCloudMessagingManage.h"

#include "game/online/NotificationManager.h"
#include "game/online/WhileAlive.h"
#include "platform/Services.h"

namespace game {

void FirebaseCloudMessagingManage::Start() {
    platform::PushMessaging& push = platform::Services::Current().Push();
    push.Subscribe(WhileAlive(this, &FirebaseCloudMessagingManage::OnTokenReceived),
                   WhileAlive(this, &FirebaseCloudMessagingManage::OnMessageReceived));
    push.RequestPermission({});
}

void FirebaseCloudMessagingManage::OnTokenReceived(const std::string& token) {
    platform::Services::Current().Attribution().SetPushToken(token);
}

void FirebaseCloudMessagingManage::OnMessageReceived(const platform::PushMessage& message) {
    const auto notifications = NotificationManager::Instance();
    // A message without a notification part is dropped, and so is one that comes while there is no
    // NotificationManager.
    if (!message.notification || !notifications) return;
    notifications->SendNotification(message.notification->title, message.notification->body, DateTime::Now());
}

}  // namespace game
