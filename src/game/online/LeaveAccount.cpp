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

// The records forget the user only once the wipe is on the disk: a save whose owner the records no longer know goes to
// the next user who signs in, and this one is the deleted account's. A wipe that cannot land leaves the user known, so
// the next start finds the account as it was on this device.
void ForgetAccountAndQuit() {
    platform::Services& services = platform::Services::Current();
    WipeDevice();
    if (services.Store().CommitNow()) services.Identity().DeleteUser();
    Engine::Current().Quit();
}

}  // namespace game
