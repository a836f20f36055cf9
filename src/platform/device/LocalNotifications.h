#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "platform/Service.h"

namespace platform {

class DeviceStore;

enum class NotificationImportance : int { Low, Default, High };
enum class NotificationStatus : int { Unavailable, Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
    bool showInForeground = false;
    std::string channelId;
};

/// The local-notification service. On a desktop it keeps the schedule, across runs, and shows nothing. Under any
/// fault, scheduling throws and the status is Unavailable.
class LocalNotifications : public Service {
public:
    LocalNotifications(AnswerQueue& answers, DeviceStore& records) : Service(answers), records_(records) {}

    void RequestPermission(std::function<void(const Outcome&)> done);
    void RegisterChannel(const NotificationChannel& channel);

    /// Returns the id it chose. Throws when the channel is not registered.
    int Send(const Notification& notification);
    /// Replaces any notification with that id.
    void SendWithId(const Notification& notification, int id);
    NotificationStatus StatusOf(int id) const;
    void Cancel(int id);
    void CancelAll();
    /// Everything scheduled or delivered, by id.
    std::map<int, Notification> Schedule() const;

private:
    DeviceStore& records_;
    std::map<std::string, NotificationChannel> channels_;
};

}  // namespace platform
