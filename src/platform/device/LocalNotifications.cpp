#include "platform/device/LocalNotifications.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/DateTime.h"
#include "platform/storage/DeviceStore.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

const std::string kSchedulePrefix = "notifications/scheduled/";
constexpr const char* kLastIdKey = "notifications/last_id";
/// The ids below are left to callers that choose their own.
constexpr int kFirstChosenId = 10'000;

std::string KeyOf(int id) {
    return kSchedulePrefix + std::to_string(id);
}

std::string Encode(const Notification& n) {
    const Json json = {{"title", n.title},
                       {"text", n.text},
                       {"small_icon", n.smallIcon},
                       {"large_icon", n.largeIcon},
                       {"fire_ticks", n.fireTime.Ticks()},
                       {"foreground", n.showInForeground},
                       {"channel", n.channelId}};
    return json.dump();
}

Notification Decode(const std::string& text) {
    const Json json = Json::parse(text);
    return {json.at("title"),
            json.at("text"),
            json.at("small_icon"),
            json.at("large_icon"),
            engine::DateTime(json.at("fire_ticks").get<std::int64_t>()),
            json.at("foreground"),
            json.at("channel")};
}

}  // namespace

void LocalNotifications::RequestPermission(std::function<void(const Outcome&)> done) {
    if (!AnswerFault(done)) Answer(std::move(done), Outcome{});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

int LocalNotifications::Send(const Notification& notification) {
    const int id = records_.GetInt(kLastIdKey, kFirstChosenId - 1) + 1;
    SendWithId(notification, id);
    records_.SetInt(kLastIdKey, id);
    return id;
}

void LocalNotifications::SendWithId(const Notification& notification, int id) {
    if (CurrentFault() != Fault::None) throw std::runtime_error("the notification service is out of order");
    if (!channels_.contains(notification.channelId)) throw std::runtime_error("unknown notification channel");
    records_.SetString(KeyOf(id), Encode(notification));
}

NotificationStatus LocalNotifications::StatusOf(int id) const {
    if (CurrentFault() != Fault::None) return NotificationStatus::Unavailable;
    const auto record = records_.Find(KeyOf(id));
    if (!record) return NotificationStatus::Unknown;
    return engine::DateTime::Now() < Decode(*record).fireTime ? NotificationStatus::Scheduled
                                                              : NotificationStatus::Delivered;
}

void LocalNotifications::Cancel(int id) {
    records_.DeleteKey(KeyOf(id));
}

void LocalNotifications::CancelAll() {
    for (const std::string& key : records_.Keys(kSchedulePrefix)) records_.DeleteKey(key);
    records_.DeleteKey(kLastIdKey);
}

std::map<int, Notification> LocalNotifications::Schedule() const {
    std::map<int, Notification> schedule;
    for (const std::string& key : records_.Keys(kSchedulePrefix)) {
        schedule[std::stoi(key.substr(kSchedulePrefix.size()))] = Decode(records_.GetString(key));
    }
    return schedule;
}

}  // namespace platform
