#pragma once

namespace game {

/// What kept the latest progress off the disk.
enum class SaveFault { NoRoom, Refused };

/// Tells the player now of a damaged save found at start-up, and from now on whenever saving the player's store or the
/// services' records fails.
void WatchDeviceStore();
/// Tells the player that the latest progress could not be saved. The first failure since saving last worked is told
/// at once, unless that popup is open already: the device's store and the local backend share one disk, and may find
/// it full at once. While failures go on, the popup comes again a minute after the player closed it, or at once after a
/// manual save. Told again while it is open, it comes back on top of whatever the failure opened meanwhile.
void AlertSaveFailed(SaveFault fault, bool isFirst);
/// The player asked for a save, so the next failure is told even if the popup was closed a moment ago.
void RemindAtNextFailedSave();
/// A sign-out waits until the device's store and the backend hold the save, and ends the run either way. From now on
/// their failures tell that it waits, the first of them at once and in the place of a popup that told otherwise.
void TellWhatHoldsSignOut();

}  // namespace game
