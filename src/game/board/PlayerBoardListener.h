#pragma once

#include "game/player/listeners/BoardListener.h"

namespace game {

/// Carries the calls of the player's state to the board. Until the cells exist there is nothing to keep in step: they
/// read the records when they are set up.
class PlayerBoardListener : public BoardListener {
public:
    bool IsBoardReady() override;
    bool HasItemView(int slotIndex) override;
    int FindEmptyItemSlot_Neighbor(int slotIndex) override;
    Vec2 GetCellCenter(int slotIndex) override;
    void ShowItem(int slotIndex, int itemIndex) override;
    void RemoveItem(int slotIndex) override;
    void SnapItemBack(int slotIndex) override;
    void RedrawItem(int slotIndex) override;
    void SetItemDim(int slotIndex, bool isDimmed) override;
    void SetStorageEffect(int slotIndex) override;
    void OnCreateItem_FromSelfRecharge(Shared<SlotDataItem> producer, int slotIndex, int freeSlotIndex) override;
    void ShowBubbleBurst(int slotIndex) override;
    void ShowBubbleRemains(int slotIndex, int itemIndex) override;
    bool FlyItemToOrder(int slotIndex, int questIndex, Ref<Node> target) override;
    bool CreateItemFromInventoryToQuest(int questIndex, int itemIndex, Ref<Node> target) override;
    void SetActiveBoardBlock(bool isBlocked) override;
    void SetAllSlotColor() override;
    void CheckCooker2() override;
    void RefreshIngameHint() override;
    void UpdateBoardLockInfo() override;
};

}  // namespace game
