/*
 * Fills a dial from the slot's self-recharge end time and the cool-down length in the recharge
 * table, and leaves it unchanged without slot data or with an end time of -1.
 */
#include "game/board_panels/overlays/ItemSlot_SelfRechargeDescriptions.h"

#include "engine/ui/Image.h"
#include "game/board_panels/PanelSupport.h"
#include "game/data/Metadata.h"

namespace game {

void ItemSlot_SelfRechargeDescriptions::Update() {
    if (!m_pSlotDic || m_pSlotDic->SelfRechargeCooltimeTicks == -1) return;
    const int seconds = Metadata::IngameItemRecharge.GetInfo(m_pSlotDic->SelfRechargeIndex)->cooltime;
    m_pFillImage->SetFillAmount(panels::Progress(m_pSlotDic->SelfRechargeCooltimeTicks, seconds));
}

}  // namespace game
