// The reward components, fully wired. Add flights and bars to a popup's root, after its window, so that they lie on
// top.
#pragma once

#include <string>

#include "game/ui/kit/Style.h"

namespace game {
class BezierAnimation;
class BottomPart;
class RewardAnimation;
class SimpleRewardItemIcon;
class TopPart;
}  // namespace game

namespace game::kit {

/// An icon with its amount across its lower edge and, for items, an information mark.
SimpleRewardItemIcon& RewardIcon(Node& parent, std::string name, Box box, bool infoMarkIsButton = false);

// These start hidden.
RewardAnimation& Flight(Node& parent, std::string name, float size = 120);
BezierAnimation& CurvedFlight(Node& parent, std::string name, float size = 120);
/// Lies exactly over the HUD's top bar.
TopPart& RewardTopBar(Node& parent);
/// Lies exactly over the world view's board button.
BottomPart& RewardBottomBar(Node& parent, int flights = 8);

}  // namespace game::kit
