// The pieces that the HUD and the reward popups' copies of its bars are both made of, so that they line up.
#pragma once

#include "game/ui/kit/Kit.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {

/// The band across the top of the screen.
inline constexpr kit::Box kTopBarBox{0, -kit::kTopBarHeight / 2, kScreenWidth, kit::kTopBarHeight, Anchor::Top};
inline constexpr kit::Box kJewelCounterBox{850, 4, 204, 68, Anchor::Left};
inline constexpr kit::Box kBoardButtonBox{-140, 140, 216, 216, Anchor::BottomRight};

struct TopBarParts {
    Node& level;
    Text& levelNumber;
    Image& expFill;
    kit::CounterParts energy;
    UI_State_Group& energyLook;
    Text& energyCountdown;
    kit::CounterParts gold;
    kit::CounterParts jewel;
};

/// Fills a node of kTopBarBox. With `roomForPlus`, the energy and jewel counters keep their right ends free.
TopBarParts AddTopBarParts(Node& bar, bool roomForPlus);
/// The look of the button that leads to the board.
Node& AddBoardButtonFace(Node& parent, std::string name);

}  // namespace game
