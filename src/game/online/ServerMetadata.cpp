/*
 * Asks the backend for one live switch, keeps the answer in a static flag, and then runs the
 * player's daily reset.
 */
#include "game/online/ServerMetadata.h"

#include "game/online/ServerManager.h"
#include "game/player/InfoManager.h"

namespace game {
namespace {

void OnAdsResetAnswer(const GetMetadataResponse& answer) {
    const auto user = InfoManager::Instance()->UserData;
    // Only the exact text "0" turns the switch off; "1", "00" or an empty text turns it on.
    ServerMetadata::ShouldUseDailyAdsReset = answer.metadata.data != "0";
    if (!ServerMetadata::ShouldUseDailyAdsReset) user->CheckAndResetAdsCount();
    user->ResetDaily();
}

}  // namespace

void ServerMetadata::Init() {
    const auto server = ServerManager::Instance();
    if (!server) return;
    Engine::AtShutdown([] { ShouldUseDailyAdsReset = false; });
    server->GetMetadata(ServerMetadataKey::ads_daily_reset, 0, OnAdsResetAnswer, {});
}

}  // namespace game
