/*
 * Draws a single inventory place by switching on the parts that fit its slot type. Both Init
 * overloads start with Reset, which turns the parts off, because the same cell is drawn again for
 * other contents. An open place takes its frame from how the item relates to the orders, and a
 * place for sale wires its button to buy at the price shown. Taps open the item's information or
 * ask the player's inventory to unlock a place.
 */
#include "game/board_panels/ItemIcon_InventoryManage.h"

#include "engine/ui/Ui.h"
#include "game/board/InventoryItem.h"
#include "game/board_panels/PanelSupport.h"
#include "game/data/Metadata.h"
#include "game/ui/CommonUIHelper.h"

namespace game {

void ItemIcon_InventoryManage::DisableInventory() {
    for (const Ref<Node>& part :
         {m_pInventory_Normal, m_pInventory_Middlecomplete, m_pInventory_Allcomplete, m_pInventory_Empty,
          m_pInventory_Empty_Level, m_pInventoryItem, m_pDim, m_pLock, m_pComplete, m_pCookerItem}) {
        part->SetActive(false);
    }
}

// The purchased-item part is not in DisableInventory's list, so it is set here in either case;
// otherwise it could stay visible when the cell turns into an ordinary place.
void ItemIcon_InventoryManage::Reset(bool isPurchasedItem) {
    DisableInventory();
    GetNode().SetActive(true);
    m_pPurchaseInventoryItem->SetActive(isPurchasedItem);
}

void ItemIcon_InventoryManage::Init(InventorySlotType eSlotType, int nItemIndex, const std::string& strUID) {
    Reset(false);
    switch (eSlotType) {
        case InventorySlotType::Lock:
            m_pInventory_Empty_Level->SetActive(true);
            m_pInventory_Empty_Level_Levelnumber->SetNumber(Metadata::Inventory.GetExistNextLevel());
            m_pLock->SetActive(true);
            return;
        case InventorySlotType::PurchaseSlot: return DrawOffer();
        // Shares its frame with the offer, so the button that an earlier offer may have shown has
        // to be hidden.
        case InventorySlotType::NoButton:
            m_pInventory_Empty->SetActive(true);
            return panels::Hide(*m_pInventory_Empty_Purchase_Button);
        case InventorySlotType::Normal: return DrawOpenPlace(nItemIndex, strUID);
        case InventorySlotType::PurchaseItemSlot: return;
    }
}

void ItemIcon_InventoryManage::DrawOffer() {
    const int price = panels::Player().Inventory->GetMostLowInventoryJewelCount();
    m_pInventory_Empty->SetActive(true);
    panels::Show(*m_pInventory_Empty_Purchase_Button);
    m_pInventory_Purchase_Button_text->SetNumber(price);
    panels::TintPrice(*m_pInventory_Purchase_Button_text, price, pOriColor);
    // The price is captured with the drawing, so a tap checks and passes on the amount the player
    // saw.
    m_pInventory_Empty_Purchase_Button->onClick.Set([this, price] { OnButton_UnlockInventorySlot(price); });
}

void ItemIcon_InventoryManage::DrawOpenPlace(int itemIndex, const std::string& uid) {
    // Free places arrive with index -1 and end here, with just the plain frame.
    if (!Metadata::IngameItem.IsValidIndex(itemIndex)) {
        m_pInventory_Normal->SetActive(true);
        return;
    }
    m_pInventoryItem->SetActive(true).GetComponent<InventoryItem>()->Init(uid, itemIndex);
    m_pInventoryItemImage->SetSprite(panels::ItemSprite(itemIndex));
    m_pInventoryItemInfoButton_Left->onClick.Set([this, itemIndex] { OnButton_InfoButton(itemIndex); });
    m_pCookerItem->SetActive(Metadata::IngameItem.GetInfo(itemIndex)->cooker_idx != -1);

    using enum SlotColor;
    // The colour picks the frame, and the complete mark is decided apart from it. HalfClearQuest
    // and Ingredient share the middle frame, but only HalfClearQuest adds the mark; CookDone looks
    // like None.
    const SlotColor color = panels::Player().Quest->GetSlotColorType(itemIndex);
    m_pInventory_Normal->SetActive(color == None || color == CookDone);
    m_pInventory_Middlecomplete->SetActive(color == HalfClearQuest || color == Ingredient);
    m_pInventory_Allcomplete->SetActive(color == ClearQuest);
    m_pComplete->SetActive(color == HalfClearQuest || color == ClearQuest);
}

void ItemIcon_InventoryManage::Init(const std::string& purchasedUID, int nItemIndex) {
    Reset(true);
    // With an invalid index the purchased part stays on, but it gets no new sprite, handler or
    // frame.
    if (!Metadata::IngameItem.IsValidIndex(nItemIndex)) return;
    m_pPurchaseInventoryItem->GetComponent<InventoryItem>()->InitPurchasedItem(purchasedUID, nItemIndex);
    m_pPurchaseInventoryItemImage->SetSprite(panels::ItemSprite(nItemIndex));
    m_pPurchaseInventoryItemInfoButton_Left->onClick.Set([this, nItemIndex] { OnButton_InfoButton(nItemIndex); });
    m_pInventory_Normal->SetActive(true);
}

void ItemIcon_InventoryManage::OnButton_InfoButton(int nItemIndex) {
    CommonUIHelper::Instance()->OpenItemDescriptionPopup(nItemIndex);
}

void ItemIcon_InventoryManage::OnButton_UnlockInventorySlot(int jewelCost) {
    // Too few jewels end in a toast, before the inventory is touched. This cell does not redraw
    // itself after an unlock.
    if (!panels::User().PossibleUseJewel(jewelCost)) return panels::Toast("toast_message_not_enough_jewel");
    panels::Player().Inventory->UnlockMostLowInventroyJewelCountSlot(jewelCost);
}

}  // namespace game
