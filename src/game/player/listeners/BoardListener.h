#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "game/core/Prelude.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

/// What the player's state asks of the board view. Calls are synchronous and come after the records have changed.
/// The defaults stand for "there is no board on screen".
class BoardListener {
public:
    virtual ~BoardListener() = default;

    /// Whether the cells exist (BoardManage::m_IsInit). The board and cooking ticks wait for it.
    virtual bool IsBoardReady() { return false; }
    /// Whether an item view rests in the cell: not so while the cell is boxed or locked or its item is in flight.
    virtual bool HasItemView(int /*slotIndex*/) { return false; }
    /// The slot index of BoardManage::FindEmptyItemSlot_Neighbor; -1 when no cell around the slot is free.
    virtual int FindEmptyItemSlot_Neighbor(int /*slotIndex*/) { return -1; }
    /// The centre of the cell's world rectangle.
    virtual Vec2 GetCellCenter(int /*slotIndex*/) { return {0, 0}; }

    /// An item came back from the inventory or from a sale: Slot::Init as an unlocked, unboxed cell.
    virtual void ShowItem(int /*slotIndex*/, int /*itemIndex*/) {}
    /// The cell's view, if any, returns to the pool (Item::DeleteItemObject, Slot::SetChildItemNull). It may be the
    /// one being dragged.
    virtual void RemoveItem(int /*slotIndex*/) {}
    /// The inventory refused the dragged item: put its view back under the cell and Item::SnapToCenterForSwap.
    virtual void SnapItemBack(int /*slotIndex*/) {}
    /// Item::ChangeItemData_ForDetailUI with the slot's record, if the cell has a view.
    virtual void RedrawItem(int /*slotIndex*/) {}
    /// Item::SetItemDim with Disable or Normal, if the cell has a view.
    virtual void SetItemDim(int /*slotIndex*/, bool /*isDimmed*/) {}
    /// Slot::SetStorageEffect.
    virtual void SetStorageEffect(int /*slotIndex*/) {}

    /// BoardManage::OnCreateItem_FromSelfRecharge, which draws the item and stores its record in the free slot. The
    /// producer's charge is already taken.
    virtual void OnCreateItem_FromSelfRecharge(Shared<SlotDataItem> /*producer*/, int /*slotIndex*/,
                                               int /*freeSlotIndex*/) {}
    /// Plays the pooled bubble effect at the cell. RemoveItem has been called for the bubble's view.
    virtual void ShowBubbleBurst(int /*slotIndex*/) {}
    /// Shows what a burst bubble left: a pooled view at half size, Item::Init, then Item::NewSetCreatedMoving from
    /// the cell to itself. Not called when the bubble leaves nothing.
    virtual void ShowBubbleRemains(int /*slotIndex*/, int /*itemIndex*/) {}

    /// The slot's item was handed to an order and its record is gone. The cell forgets its view, which flies to the
    /// target in the order layer (Item::SetItemImageCenterPosition_Bazier_ForQuest) and reports its arrival to
    /// UserData_Quest::CheckQuestItemMoveDone. Returns false when no flight was started; a view that is still on its
    /// way to the cell must then be removed instead of landing.
    virtual bool FlyItemToOrder(int /*slotIndex*/, int /*questIndex*/, Ref<Node> /*target*/) { return false; }
    /// BoardManage::CreateItemFromInventoryToQuest. Returns whether a flight started that will report its arrival.
    virtual bool CreateItemFromInventoryToQuest(int /*questIndex*/, int /*itemIndex*/, Ref<Node> /*target*/) {
        return false;
    }

    // The BoardManage methods of the same names.
    virtual void SetActiveBoardBlock(bool /*isBlocked*/) {}
    virtual void SetAllSlotColor() {}
    virtual void CheckCooker2() {}
    virtual void RefreshIngameHint() {}
    /// Unlocks the cells of every level reached; they report back through UserData_Board::SetSlotStateInfo_bySlot.
    virtual void UpdateBoardLockInfo() {}
};

}  // namespace game
