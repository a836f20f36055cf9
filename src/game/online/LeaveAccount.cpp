#include "game/online/LeaveAccount.h"

#include "game/app/core/Prelude.h"
#include "platform/Services.h"

namespace game {

void WipeDeviceAndQuit(bool signOut) {
    platform::Services& services = platform::Services::Current();
    if (signOut) services.Identity().SignOut();
    services.Store().Wipe();
    Engine::Current().Quit();
}

}  // namespace game
