#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/player/enums/ServerSaveType.h"
#include "game/player/enums/eNotificationType.h"

namespace game {

/// What the player's state asks of the backend and the device's services. It may be called while the save is still
/// loading, so an implementation skips a service that does not exist yet. The defaults stand for "offline".
class OnlineListener {
public:
    using EventParameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~OnlineListener() = default;

    /// ServerManager::UpdateSaveData: raises each part's version (UserData_DataVersion::UpdateDataVersion) at once,
    /// and later sends one request with ServerDataManager::BuildUploadBody for all the parts asked for meanwhile. Only
    /// called once InfoManager::IsSaveSynced.
    virtual void UpdateSaveData(const std::vector<ServerSaveType>& /*parts*/) {}

    /// ServerMetadata::ShouldUseDailyAdsReset.
    virtual bool ShouldUseDailyAdsReset() { return false; }
    /// ADManager::m_IsADPlay. Bubbles do not burst while it holds.
    virtual bool IsAdPlaying() { return false; }
    /// NotificationManager::OnSendNotification.
    virtual void OnSendNotification(eNotificationType /*type*/, int /*seconds*/) {}

    /// AdjustManager::LogEvent.
    virtual void LogAttributionEvent(const std::string& /*name*/) {}
    /// FirebaseManager::LogEvent with text parameters.
    virtual void LogEvent(const std::string& /*name*/, const EventParameters& /*parameters*/) {}
    /// FirebaseManager::LogEvent with the parameters of GetSkipTicketParams(amount, where).
    virtual void LogCookBoostEvent(const std::string& /*name*/, int /*amount*/, const std::string& /*where*/) {}
    // The FirebaseManager methods of the same names.
    virtual void LogOutGameQuestClear() {}
    virtual void LogOutGameQuestWaveClear() {}
};

}  // namespace game
