#pragma once

namespace game {

/// Tells the player now of a damaged save found at start-up, and from now on whenever saving begins to fail.
void WatchDeviceStore();
/// Tells the player that the latest progress could not be saved, unless that popup is open already: the device's
/// store and the local backend share one disk, and may find it full at once.
void AlertSaveFailed();

}  // namespace game
