#pragma once

namespace game {

/// Tells the player now of a damaged save found at start-up, and from now on whenever saving begins to fail.
void WatchDeviceStore();

}  // namespace game
