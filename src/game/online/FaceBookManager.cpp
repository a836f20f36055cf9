/*
 * Activates the app with the social service on start, initializing that service first if needed;
 * when initialization fails, no activation follows.
 */
#include "game/online/FaceBookManager.h"

#include "platform/Services.h"

namespace game {

void FaceBookManager::Start() {
    platform::SocialNetwork& social = platform::Services::Current().Social();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([&social](const platform::Outcome& outcome) {
        if (outcome.Succeeded()) social.ActivateApp();
    });
}

}  // namespace game
