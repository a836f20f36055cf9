#pragma once

namespace game {

/// Deletes everything on the device but the marks that keep a purchase from being granted twice; the next start is a
/// first one. Nothing is saved after it.
void WipeDevice();
/// The same, and quits.
void WipeDeviceAndQuit();
/// The same once the backend has deleted the account: its user goes too, but only once the wipe is on the disk.
void ForgetAccountAndQuit();

}  // namespace game
