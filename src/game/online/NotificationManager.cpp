/*
 * Turns the player's switches and running timers into local notifications. Init clears what the
 * device holds, then schedules the daily reminders and those for the board and the cookers.
 * OnSendNotification checks the switch and picks the texts for each kind, and both senders end in
 * Schedule, which looks up the texts and absorbs failures. Only the energy reminder has a fixed
 * id, through which it can be replaced alone.
 */
#include "game/online/NotificationManager.h"

#include <array>

#include "engine/text/Localization.h"
#include "game/core/Debug.h"
#include "game/core/utils/ValueUtil.h"
#include "game/data/GameDefine.h"
#include "game/player/InfoManager.h"
#include "platform/Services.h"

namespace game {
namespace {

using enum eNotificationType;
using platform::NotificationStatus;

constexpr const char* kChannelId = "Quindlebrook";
/// Today's, and then ever more rarely for a player who stays away.
constexpr std::array kReminderDays = {0, 1, 3, 6, 10, 15, 21};
constexpr int kMorningHour = 8, kNoonHour = 12, kEveningHour = 18;

platform::LocalNotifications& Notifications() {
    return platform::Services::Current().Notifications();
}

bool IsSwitchedOn(eNotificationType type) {
    const auto settings = InfoManager::Instance()->Client;
    switch (type) {
        case eNotificationType_Generator: return settings->GetGeneratorNoti();
        case eNotificationType_Cooker: return settings->GetCookNoti();
        case eNotificationType_Energy_MaxCharge: return settings->GetEnergyNoti();
        // The three daily kinds share one switch, and a kind without its own case would fall under
        // it too.
        default: return settings->GetDailyNoti();
    }
}

/// A reminder that cannot be scheduled is simply missing.
void Schedule(const std::string& titleKey, const std::string& textKey, DateTime fireTime, std::optional<int> id) {
    try {
        // The texts are resolved now and stored in the notification, so a later change of language
        // does not reach reminders already scheduled.
        const platform::Notification notification{.title = Localization::Get(titleKey, false),
                                                  .text = Localization::Get(textKey, false),
                                                  .smallIcon = "icon_0",
                                                  .largeIcon = "icon_1",
                                                  .fireTime = fireTime,
                                                  .channelId = kChannelId};
        if (id) {
            Notifications().SendWithId(notification, *id);
        } else {
            Notifications().Send(notification);
        }
    } catch (const std::exception& error) {
        IF_LOGS(Debug::LogWarningFormat("A reminder was not scheduled: {}", error.what()));
    }
}

}  // namespace

void NotificationManager::Init() {
    // Init does not wait for the answer: the reminders below are scheduled whatever the player
    // chooses.
    StartRoutine(RequestNotificationPermission());
    Notifications().RegisterChannel(
        {kChannelId, "Quindlebrook Channel", "For Quindlebrook Notification", platform::NotificationImportance::High});
    // Must come before the scheduling below, or it would remove the new reminders. Without it each
    // start would add another set, since these reminders carry no id that a later one could
    // replace.
    Notifications().CancelAll();
    for (const auto type :
         {eNotificationType_Daily_Morning, eNotificationType_Daily_Noon, eNotificationType_Daily_Evening})
        OnSendNotification(type, 0);
    ScheduleRunningTimers();
}

Task<> NotificationManager::RequestNotificationPermission() {
    // Shared with the callback, so that an answer arriving after this routine has ended still has
    // a valid flag to write. A refusal ends the wait just as a grant does.
    const auto answered = std::make_shared<bool>(false);
    Notifications().RequestPermission([answered](const platform::Outcome&) { *answered = true; });
    while (!*answered) co_await NextFrame();
}

void NotificationManager::ScheduleRunningTimers() {
    const auto player = InfoManager::Instance();
    for (int index = 0; index < GameDefine::Board_Max_X * GameDefine::Board_Max_Y; ++index) {
        const auto slot = player->Board->GetSlotData_byKey(index);
        if (!slot) continue;
        // An index of -1 means there is no such recharge to remind of. The two kinds are checked
        // separately, so a slot with both gets two reminders.
        if (slot->RechargeIndex != -1) RemindAt(eNotificationType_Generator, slot->RechargeCooltimeTicks);
        if (slot->SelfRechargeIndex != -1) RemindAt(eNotificationType_Generator, slot->SelfRechargeCooltimeTicks);
    }
    for (const auto& [uid, cooker] : player->Cooker->GetCookerData()) {
        if (!cooker->IsCookingDone) RemindAt(eNotificationType_Cooker, cooker->CookerCompleteTimeTick);
    }
}

void NotificationManager::RemindAt(eNotificationType type, int64_t endTicks) {
    // `endTicks` is a point in time, not a duration. An end 90 seconds ahead gives a reminder in
    // about 90 seconds; one that is now or already past gives none.
    const TimeSpan left = DateTime(endTicks) - DateTime::Now();
    if (left > TimeSpan()) OnSendNotification(type, ValueUtil::ToSec(left.TotalSeconds()));
}

void NotificationManager::OnSendNotification(eNotificationType type, int seconds) {
    // The switch is checked only on this path: a direct call of SendNotification, as for push
    // messages, goes out whatever the settings.
    if (!IsSwitchedOn(type)) return;
    const DateTime fireTime = DateTime::Now().AddSeconds(seconds);
    switch (type) {
        case eNotificationType_Daily_Morning:
            return ScheduleDaily("push_notification_daily_morning_title", "push_notification_daily_morning_text",
                                 kMorningHour);
        case eNotificationType_Daily_Noon:
            return ScheduleDaily("push_notification_daily_noon_title", "push_notification_daily_noon_text", kNoonHour);
        case eNotificationType_Daily_Evening:
            return ScheduleDaily("push_notification_daily_evening_title", "push_notification_daily_evening_text",
                                 kEveningHour);
        case eNotificationType_Generator:
            return SendNotification("push_notification_generator_title", "push_notification_generator_text", fireTime);
        case eNotificationType_Cooker:
            return SendNotification("push_notification_cooker_title", "push_notification_cooker_text", fireTime);
        case eNotificationType_Energy_MaxCharge: return ReplaceEnergyReminder(fireTime);
    }
}

void NotificationManager::ScheduleDaily(const std::string& titleKey, const std::string& textKey, int hour) {
    const DateTime now = DateTime::Now();
    for (const int days : kReminderDays) {
        // Date() drops the time of day before the hour and days are added. At 13:00 on the 1st,
        // the noon reminder for day 0 has passed and is skipped, and six remain: the 2nd, 4th,
        // 7th, 11th, 16th and 22nd, each at 12:00.
        const DateTime fireTime = now.Date().AddHours(hour).AddDays(days);
        if (fireTime > now) SendNotification(titleKey, textKey, fireTime);
    }
}

void NotificationManager::ReplaceEnergyReminder(DateTime fireTime) {
    // Tested before the cancel, so that an Unavailable status leaves everything as it is.
    if (Notifications().StatusOf(m_nAndroidEnergyID) == NotificationStatus::Unavailable) return;
    // Old and new share one id, so the cancel has to come first; afterwards it would hit the new
    // reminder.
    CancelNotification(m_nAndroidEnergyID);
    SendNotificationEnergy("push_notification_energy_title", "push_notification_energy_text", fireTime);
}

void NotificationManager::SendNotification(const std::string& titleKey, const std::string& textKey, DateTime fireTime) {
    Schedule(titleKey, textKey, fireTime, std::nullopt);
}

void NotificationManager::SendNotificationEnergy(const std::string& titleKey, const std::string& textKey,
                                                 DateTime fireTime) {
    Schedule(titleKey, textKey, fireTime, m_nAndroidEnergyID);
}

void NotificationManager::CancelNotification(int id) {
    const NotificationStatus status = Notifications().StatusOf(id);
    // Delivered counts as well, so an energy reminder that was already shown is also cancelled
    // when its successor is scheduled.
    if (status == NotificationStatus::Scheduled || status == NotificationStatus::Delivered) Notifications().Cancel(id);
}

}  // namespace game
