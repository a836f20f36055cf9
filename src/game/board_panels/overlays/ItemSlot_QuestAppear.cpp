/*
 * Fills a bubble with one picture per ingredient and ticks those found in the cooking tool at the
 * given slot. The ticks are worked out once, so a change in the tool's contents needs another
 * Init.
 */
#include "game/board_panels/overlays/ItemSlot_QuestAppear.h"

#include "engine/ui/Image.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/Lookup.h"
#include "game/player/InfoManager.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {

void ItemSlot_QuestAppear::Init(int nSlotIndex, const std::vector<int>& pIngredientList) {
    // Three ingredients select Index_2. Both lists below need at least as many entries as there
    // are ingredients, since at() throws beyond the end.
    m_pUI_Group->ChangeState(IndexState(static_cast<int>(pIngredientList.size()) - 1));
    const InfoManager& player = panels::Player();
    const std::vector<int> inside =
        player.Cooker->GetCookerIngredientData_byKey(player.Board->GetSlotData_byKey(nSlotIndex)->UID);
    for (size_t i = 0; i < pIngredientList.size(); ++i) {
        m_pItemList.at(i)->SetSprite(panels::ItemSprite(pIngredientList.at(i)));
        m_pCheckList.at(i)->SetActive(ListContains(inside, pIngredientList.at(i)));
    }
}

}  // namespace game
