#pragma once

namespace game {

/// The dead end of a sign-in that cannot go on: a popup whose only button quits. It opens once in a run.
void OpenConnectionErrorPopup();

}  // namespace game
