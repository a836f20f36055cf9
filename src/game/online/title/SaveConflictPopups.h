#pragma once

#include "game/core/Prelude.h"

// What the sign-in tells the player when the device's save and the account's do not go together. Each popup has one
// button, whose action carries the sign-in on.
namespace game {

/// The save on the device was another user's and has been set aside; the way back told depends on what the records
/// know of that user.
void OpenSaveSetAsidePopup(Action onConfirm);
/// The device's sign-ins were lost, and its save stays for the next user who signs in.
void OpenSignInResetPopup(Action onConfirm);
/// The account's copy cannot be read: the player goes on with the device's save, which replaces it.
void OpenUnreadableAccountCopyPopup(Action onConfirm);

}  // namespace game
