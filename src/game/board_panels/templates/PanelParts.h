#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/ui/kit/Style.h"

namespace game {

// The templates of this folder, and the parts that several of them are made of.

class BottomDescriptionManage;

/// The panel that describes the selected item, with its cooking block.
BottomDescriptionManage& AddItemPanel(Node& bar, kit::Box box);
/// The screen starts active and hides itself. `buttonBox` is where the inventory button lies on the screen.
Node& AddInventoryScreen(Node& canvas, Node& inventoryButton, kit::Box buttonBox);
void BuildEnergyPopup(Node& root);
void BuildItemInfoPopup(Node& root);
void BuildNewItemPopup(Node& root);

/// The look of the inventory button.
Node& AddInventoryFace(Node& parent, std::string name, kit::Box box);

struct ScrollFades {
    Node& top;
    Node& bottom;
};
/// Across both ends of a list that lies in a well.
ScrollFades AddScrollFades(ScrollRect& list);

}  // namespace game
