/*
 * Forwards each call to a panel looked up anew in the current in-game context, so no panel is kept
 * here and none can outlast its scene. Find is the shared step; when it comes back empty, commands
 * are dropped and queries give a fixed answer.
 */
#include "game/board_panels/PlayerPanelListener.h"

#include "game/board_panels/BottomDescriptionManage.h"
#include "game/board_panels/InventoryManage.h"
#include "game/board_panels/UI_DimBoardManage.h"
#include "game/ui/DataStack_InGame.h"

namespace game {
namespace {

/// Empty outside the in-game scene, and until the panel has entered the context.
template <class Panel>
Ref<Panel> Find(Ref<Panel> DataStack_InGame::* field) {
    // Held in a local so that the context stays alive while the field is read.
    const Shared<DataStack_InGame> context = DataStack_InGame::Current();
    return context ? (*context).*field : nullptr;
}

}  // namespace

int PlayerPanelListener::CurrentSelectedSlot() {
    const auto panel = Find(&DataStack_InGame::BottomDescriptionManage);
    // Without the panel the answer is -1, which is no slot index.
    return panel ? panel->CurrentSelectedSlot() : -1;
}

void PlayerPanelListener::SetDescription(int slotIndex) {
    if (const auto panel = Find(&DataStack_InGame::BottomDescriptionManage)) panel->SetDescription(slotIndex);
}

void PlayerPanelListener::SetNone() {
    if (const auto panel = Find(&DataStack_InGame::BottomDescriptionManage)) panel->SetNone();
}

void PlayerPanelListener::UpdateInventory() {
    if (const auto screen = Find(&DataStack_InGame::InventoryManage)) screen->UpdateInventory();
}

void PlayerPanelListener::CheckInventoryButtonActive() {
    if (const auto screen = Find(&DataStack_InGame::InventoryManage)) screen->CheckInventoryButtonActive();
}

Vec2 PlayerPanelListener::GetSlotPos_bySlot(int slotIndex) {
    const auto overlay = Find(&DataStack_InGame::DimBoardManage);
    // Without the overlay both coordinates are 0.
    return overlay ? Vec2(overlay->GetSlotPos_bySlot(slotIndex)) : Vec2(0);
}

}  // namespace game
