/*
 * Shows one ingredient's sprite and wires its button to pull that ingredient out of the tool and
 * onto the board.
 */
#include "game/board_panels/Cooker_CookerItemManage.h"

#include "engine/ui/Ui.h"
#include "game/board/BoardManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

void Cooker_CookerItemManage::Init(int nItemIndex, Shared<SlotDataItem> pCookerData,
                                   Shared<SlotDataItem> pCookerIngredientData) {
    m_pCookerItem->SetSprite(panels::ItemSprite(nItemIndex));
    m_pPullOut->onClick.Set([=, this] { OnButton_PullOutCookingItem(pCookerData, pCookerIngredientData); });
}

void Cooker_CookerItemManage::OnButton_PullOutCookingItem(Shared<SlotDataItem> pData,
                                                          Shared<SlotDataItem> pIngredientData) {
    // Without a tool entry under this UID the tap does nothing. The redraw comes last, so the view
    // shows the state after the pull.
    if (!panels::Player().Cooker->GetCookerItemByUID(pData->UID)) return;
    DataStack_InGame::Current()->BoardManage->PullOut_CookerIngredient(pData, std::move(pIngredientData));
    panels::RedrawItemView(pData->SlotIndex);
}

}  // namespace game
