#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/board_panels/InventorySlotType.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

/// The face of an icon cell that stands for a place of the inventory: open, for sale or waiting for a level.
class ItemIcon_InventoryManage : public UI_MonoBehaviour {
public:
    void Init(InventorySlotType eSlotType, int nItemIndex, const std::string& strUID);
    /// Draws an item that the shop delivered.
    void Init(const std::string& purchasedUID, int nItemIndex);
    void DisableInventory();

    void OnButton_InfoButton(int nItemIndex);
    void OnButton_UnlockInventorySlot(int jewelCost);

    /// The backgrounds of an open place: plain, wanted by an order, and wanted by one that can be served.
    Ref<Node> m_pInventory_Normal, m_pInventory_Middlecomplete, m_pInventory_Allcomplete;
    Ref<Node> m_pInventory_Empty;
    Ref<Button> m_pInventory_Empty_Purchase_Button;
    Ref<Text> m_pInventory_Purchase_Button_text;
    Ref<Node> m_pInventory_Empty_Level;
    Ref<Text> m_pInventory_Empty_Level_Levelnumber;
    Ref<Node> m_pDim, m_pLock, m_pComplete, m_pCookerItem;
    /// This and the purchased item carry an InventoryItem, by which the board's picking knows them.
    Ref<Node> m_pInventoryItem;
    Ref<Image> m_pInventoryItemImage;
    Ref<Button> m_pInventoryItemInfoButton_Left;
    Ref<Node> m_pPurchaseInventoryItem;
    Ref<Image> m_pPurchaseInventoryItemImage;
    Ref<Button> m_pPurchaseInventoryItemInfoButton_Left;
    /// Of a price that the player can pay.
    Color pOriColor = Color::Hex(0xFFFDC3);

private:
    void Reset(bool isPurchasedItem);
    void DrawOffer();
    void DrawOpenPlace(int itemIndex, const std::string& uid);
};

}  // namespace game
