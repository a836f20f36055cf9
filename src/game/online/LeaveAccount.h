#pragma once

namespace game {

/// Deletes everything on the device and quits; the next start is a first one. With `signOut` the identity service
/// forgets its current user too.
void WipeDeviceAndQuit(bool signOut);

}  // namespace game
