#include "game/online/LeaveAccount.h"

#include "game/core/Prelude.h"
#include "platform/Services.h"

namespace game {

void WipeDeviceAndQuit() {
    platform::Services::Current().Store().Wipe();
    Engine::Current().Quit();
}

void ForgetAccountAndQuit() {
    platform::Services::Current().Identity().DeleteUser();
    WipeDeviceAndQuit();
}

}  // namespace game
