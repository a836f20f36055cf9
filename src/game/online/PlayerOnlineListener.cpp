/*
 * Forwards calls made through the OnlineListener interface to the online managers, so that the
 * caller needs to know only that interface. It keeps no state of its own. Calls that need a
 * manager's instance first check that it exists, while the logging calls use static functions and
 * need none.
 */
#include "game/online/PlayerOnlineListener.h"

#include "game/online/ADManager.h"
#include "game/online/AdjustManager.h"
#include "game/online/FirebaseManager.h"
#include "game/online/NotificationManager.h"
#include "game/online/ServerManager.h"
#include "game/online/ServerMetadata.h"

namespace game {

void PlayerOnlineListener::UpdateSaveData(const std::vector<ServerSaveType>& parts) {
    // Without a ServerManager the request is dropped, not kept for later, and the caller is not
    // told.
    if (const auto server = ServerManager::Instance()) server->UpdateSaveData(parts);
}

bool PlayerOnlineListener::ShouldUseDailyAdsReset() {
    return ServerMetadata::ShouldUseDailyAdsReset;
}

bool PlayerOnlineListener::IsAdPlaying() {
    const auto ads = ADManager::Instance();
    // A missing ADManager counts as no ad playing.
    return ads && ads->IsAdPlaying();
}

void PlayerOnlineListener::OnSendNotification(eNotificationType type, int seconds) {
    if (const auto notifications = NotificationManager::Instance()) notifications->OnSendNotification(type, seconds);
}

void PlayerOnlineListener::LogAttributionEvent(const std::string& name) {
    AdjustManager::LogEvent(name);
}

void PlayerOnlineListener::LogEvent(const std::string& name, const EventParameters& parameters) {
    FirebaseManager::Parameters converted;
    for (const auto& [parameterName, value] : parameters) converted.push_back({parameterName, value});
    // This picks the list overload even for a single parameter, so the first-session check of the
    // other overload does not apply.
    FirebaseManager::LogEvent(name, std::move(converted));
}

void PlayerOnlineListener::LogCookBoostEvent(const std::string& name, int amount, const std::string& where) {
    FirebaseManager::LogEvent(name, FirebaseManager::GetSkipTicketParams(amount, where));
}

void PlayerOnlineListener::LogOutGameQuestClear() {
    FirebaseManager::LogOutGameQuestClear();
}

void PlayerOnlineListener::LogOutGameQuestWaveClear() {
    FirebaseManager::LogOutGameQuestWaveClear();
}

}  // namespace game
