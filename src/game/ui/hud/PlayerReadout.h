// What the HUD's top bar and the reward popups' copy of it both show of the player.
#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {
class UI_State_Group;
}

namespace game::PlayerReadout {

/// Whether there is no next level.
bool IsAtTopLevel();
/// The way to the next level, from 0 to 1; full at the top level.
float ExpFill();
void ShowWallet(Text& gold, Text& energy, Text& jewel);
/// Switches between the normal and the infinite look, and shows the countdown while something counts down.
/// Answers whether energy is infinite.
bool ShowEnergyLook(UI_State_Group& look, Node& countdown);
/// Minutes and seconds; the text stays as it is while nothing counts down.
void ShowEnergyCountdown(Text& countdown, bool isInfinite);

}  // namespace game::PlayerReadout
