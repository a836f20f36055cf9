#pragma once

#include "game/player/listeners/PanelListener.h"

namespace game {

/// Passes the calls of the player's state on to the panels around the board, once they have entered the scene's
/// context.
class PlayerPanelListener : public PanelListener {
public:
    int CurrentSelectedSlot() override;
    void SetDescription(int slotIndex) override;
    void SetNone() override;

    void UpdateInventory() override;
    void CheckInventoryButtonActive() override;

    Vec2 GetSlotPos_bySlot(int slotIndex) override;

    // TODO(orders): override the five methods of Quest_QuestManage; the panels refresh the orders through
    // UpdateQuestList
};

}  // namespace game
