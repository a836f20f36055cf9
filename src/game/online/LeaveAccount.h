#pragma once

namespace game {

/// Deletes everything on the device and quits; the next start is a first one.
void WipeDeviceAndQuit();
/// The same once the backend has deleted the account: its user goes too.
void ForgetAccountAndQuit();

}  // namespace game
