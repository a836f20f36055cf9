/*
 * Sends analytics events and builds their parameter lists from the player's state. The launch and
 * login steps pass through the single-parameter LogEvent, which checks the session and then calls
 * the list overload; the quest events build their list and call that overload directly. The
 * builders read InfoManager at the moment of the call, so the player's state must exist by then.
 */
#include "game/online/FirebaseManager.h"

#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr const char* kLaunchFunnel = "INITIAL_LAUNCH_FUNNEL";
constexpr const char* kOutGameQuestCleared = "OUTGAME_QUEST_CLEARED";

}  // namespace

bool FirebaseManager::IsFirstSession() {
    // Only the exact text "true" counts; any other stored value makes this false.
    return platform::DeviceStore::Current().GetString(PlayerPrefsKey::FirstSession) == "true";
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
    // Checked here and not in LogLaunchStep, so that a direct call with the funnel's name is held
    // back too.
    if (eventName == kLaunchFunnel && !IsFirstSession()) return;
    LogEvent(eventName, {{parameterName, parameterValue}});
}

void FirebaseManager::LogEvent(const std::string& eventName, Parameters parameters) {
    platform::Services::Current().Analytics().LogEvent(eventName, std::move(parameters));
}

void FirebaseManager::LogLaunchStep(const std::string& step) {
    LogEvent(kLaunchFunnel, "STEP", step);
}

void FirebaseManager::LogLoginStep(const std::string& step) {
    LogEvent("LOGIN_FLOW_CHECK", "STEP", step);
}

void FirebaseManager::LogOutGameQuestClear() {
    LogEvent(kOutGameQuestCleared, GetOutGameQuestParams());
}

void FirebaseManager::LogOutGameQuestWaveClear() {
    LogEvent(kOutGameQuestCleared, GetOutGameQuestParams());
}

FirebaseManager::Parameters FirebaseManager::GetSkipTicketParams(int amount, const std::string& where) {
    const auto player = InfoManager::Instance();
    // TOTAL_AMOUNT is the player's CookBoost at the time of the call, while AMOUNT is passed
    // through as given. An empty `where` is reported as "ETC".
    return {
        {"LEVEL", player->UserData->GetLevel()},
        {"INGAME_WAVE_IDX", player->Quest->GetCurrentQuestWaveIndex()},
        {"OUTGAME_QUEST_IDX", player->OutGameQuest->GetCurrentQuestIndex()},
        {"TOTAL_AMOUNT", player->UserData->CookBoost()},
        {"AMOUNT", amount},
        {"WHERE", where.empty() ? "ETC" : where},
    };
}

FirebaseManager::Parameters FirebaseManager::GetOutGameQuestParams() {
    const auto player = InfoManager::Instance();
    return {
        {"OUTGAME_WAVE_IDX", player->OutGameQuest->CurrentWaveIndex()},
        {"OUTGAME_QUEST_IDX", player->OutGameQuest->GetCurrentQuestIndex()},
        {"LEVEL", player->UserData->GetLevel()},
        {"INGAME_WAVE_IDX", player->Quest->GetCurrentQuestWaveIndex()},
    };
}

}  // namespace game
