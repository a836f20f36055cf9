#include "game/online/LeaveAccount.h"

#include "game/core/Prelude.h"
#include "game/online/IAPManager.h"
#include "platform/Services.h"

namespace game {

void WipeDevice() {
    platform::Services::Current().Store().Wipe(IAPManager::UnsettledMarks());
}

void WipeDeviceAndQuit() {
    WipeDevice();
    Engine::Current().Quit();
}

void ForgetAccountAndQuit() {
    platform::Services::Current().Identity().DeleteUser();
    WipeDeviceAndQuit();
}

}  // namespace game
