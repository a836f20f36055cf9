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

    void SetQuestList() override;
    void UpdateQuestList() override;
    void DeleteQuestManageList_byIndex(int questIndex) override;
    void SendQuestFirebaseEvent() override;
    void SetRewardButtonHint(bool isShown) override;
};

}  // namespace game
