#pragma once

namespace game {

/// What kept the latest progress off the disk.
enum class SaveFault { NoRoom, Refused };

/// Tells the player now of a damaged save found at start-up, and from now on whenever saving the player's store or the
/// services' records fails.
void WatchDeviceStore();
/// Tells the player that the backend could not save the latest progress. The first failure since saving last worked
/// is told at once, unless the open popup says so already: the device's store and the local backend share one disk,
/// and may find it full at once. An open popup that tells another fault gives way to this one. While failures go on,
/// the popup comes again a minute after the player closed it, or at once after a manual save. A full disk holds the
/// request, and so a sign-out, and is told again at every retry without rising above what the player opened since; a
/// refusal gives the request up, so it holds no sign-out, and its popup rises above whatever giving it up opened.
void AlertSaveFailed(SaveFault fault, bool isFirst);
/// The player asked for a save, so the next failure is told even if the popup was closed a moment ago.
void RemindAtNextFailedSave();
/// A sign-out waits until the device's store and the backend hold the save, and ends the run either way. From now on
/// their failures tell that it waits, the first of them at once and in the place of a popup that told otherwise.
/// Nothing clears the mark, since every sign-out ends the run.
void MarkSignOutBegun();
/// The run can only end now, under a dead end that tells why saving failed: the open popup of failed saves closes,
/// and no other opens, since none would be true that says the game keeps trying.
void EndSaveAlerts();

}  // namespace game
