#pragma once

namespace game {

/// The dead end of a sign-in that cannot go on: a popup whose only button quits. It opens once in a run.
void OpenConnectionErrorPopup();
/// The same dead end for a backend whose disk refused a write, which no connection can mend. It tells that cause in
/// the place of any popup of failed saves, since the game stops trying.
void OpenWriteRefusedPopup();

}  // namespace game
