#pragma once

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

namespace game {

/// What the player's state asks of the panels around the board and of the order strip. Each method stands for the
/// view's method of the same name. The defaults stand for "nothing is on screen".
class PanelListener {
public:
    virtual ~PanelListener() = default;

    // BottomDescriptionManage.
    /// The slot that the bottom panel shows; -1 for none.
    virtual int CurrentSelectedSlot() { return -1; }
    virtual void SetDescription(int /*slotIndex*/) {}
    virtual void SetNone() {}

    // InventoryManage.
    virtual void UpdateInventory() {}
    virtual void CheckInventoryButtonActive() {}

    // UI_DimBoardManage.
    /// The centre of the cell's overlay in world space.
    virtual Vec2 GetSlotPos_bySlot(int /*slotIndex*/) { return {0, 0}; }

    // Quest_QuestManage.
    virtual void SetQuestList() {}
    virtual void UpdateQuestList() {}
    virtual void DeleteQuestManageList_byIndex(int /*questIndex*/) {}
    virtual void SendQuestFirebaseEvent() {}
    virtual void SetRewardButtonHint(bool /*isShown*/) {}
};

}  // namespace game
