#pragma once

#include "game/player/listeners/OnlineListener.h"

namespace game {

/// Carries the calls of the player's state to the backend and the device's services.
class PlayerOnlineListener : public OnlineListener {
public:
    void UpdateSaveData(const std::vector<ServerSaveType>& parts) override;
    bool ShouldUseDailyAdsReset() override;
    bool IsAdPlaying() override;
    void OnSendNotification(eNotificationType type, int seconds) override;
    void LogAttributionEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void LogCookBoostEvent(const std::string& name, int amount, const std::string& where) override;
    void LogOutGameQuestClear() override;
    void LogOutGameQuestWaveClear() override;
};

}  // namespace game
