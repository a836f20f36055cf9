#pragma once

#include <string>

#include "game/core/SingletonMono.h"
#include "game/player/enums/eNotificationType.h"

namespace game {

/// Schedules the local reminders whose switches are on. It keeps no list: each start cancels all that the device
/// holds and schedules afresh from the saved state.
class NotificationManager : public SingletonMono<NotificationManager> {
public:
    static constexpr int m_nAndroidEnergyID = 500;

    /// The player's state must be loaded.
    void Init();

    /// `seconds` counts from now; the daily kinds have their own hours and ignore it.
    void OnSendNotification(eNotificationType type, int seconds);
    /// Takes localisation keys or ready texts.
    void SendNotification(const std::string& titleKey, const std::string& textKey, DateTime fireTime);
    /// Under the fixed id, so that at most one exists.
    void SendNotificationEnergy(const std::string& titleKey, const std::string& textKey, DateTime fireTime);
    void CancelNotification(int id);
    Task<> RequestNotificationPermission();

private:
    void ScheduleRunningTimers();
    void RemindAt(eNotificationType type, int64_t endTicks);
    void ScheduleDaily(const std::string& titleKey, const std::string& textKey, int hour);
    void ReplaceEnergyReminder(DateTime fireTime);
};

}  // namespace game
