#pragma once

#include "game/core/Prelude.h"

namespace game {

/// "Item_Icon", "CookIngredient", "EnergyPurchasePopup", "ItemObject_Description_Popup" and
/// "RechargeCookerLevelup_Popup".
void RegisterBoardPanelTemplates();

struct BoardPanels {
    Node& inventoryButton;
    /// Carries the Bottom_HomeButtonManage.
    Node& homeButton;
};
/// Adds the dim overlay, the bottom bar and the inventory screen to the board's canvas, after the board.
BoardPanels BuildBoardPanels(Node& canvas);

}  // namespace game
