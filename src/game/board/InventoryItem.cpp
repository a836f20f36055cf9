/*
 * Fills in an inventory icon as either an owned item or a purchased one; each kind keeps its UID
 * in a field of its own.
 */
#include "game/board/InventoryItem.h"

#include "game/board/PickingComponent.h"

namespace game {

void InventoryItem::Init(std::string strUID, int nItemIndex) {
    m_strUID = std::move(strUID);
    m_nItemIndex = nItemIndex;
    m_IsPurchaseItem = false;
}

void InventoryItem::InitPurchasedItem(std::string purchasedUID, int nItemIndex) {
    _purchasedItemUID = std::move(purchasedUID);
    m_nItemIndex = nItemIndex;
    m_IsPurchaseItem = true;
    GetNode().SetTag(BoardTag::PurchaseInventoryItem);
}

}  // namespace game
