#pragma once

#include "tests/play/Driver.h"

// The road from the title screen into the game. Each step throws when the game does not get there.
namespace game {

/// Waits until the title has loaded the save. Nothing is signed in yet, so the player's state can still be shaped.
void WaitForSave(Driver& play);
/// Taps Play when the title offers it, and waits until the loading screen has gone.
void EnterGame(Driver& play);
/// The same for a player who has seen the opening and every tutorial; it ends in the world view. `prepare` may change
/// the player's state before the game scene loads.
void EnterGameAsRegular(Driver& play, const Action& prepare = {});

}  // namespace game
