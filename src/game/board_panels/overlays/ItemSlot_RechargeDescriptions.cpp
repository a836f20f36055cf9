/*
 * Fills a dial from a generator's cool-down on each update and leaves it alone without slot data
 * or with an end time of -1.
 */
#include "game/board_panels/overlays/ItemSlot_RechargeDescriptions.h"

#include "engine/ui/Image.h"
#include "game/board_panels/PanelSupport.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"

namespace game {

bool ItemSlot_RechargeDescriptions::CheckIfFixed() const {
    return m_pSlotDic && panels::Player().Board->CheckIfFixedGenerator(m_pSlotDic->ItemIndex);
}

void ItemSlot_RechargeDescriptions::Update() {
    if (!m_pSlotDic || m_pSlotDic->RechargeCooltimeTicks == -1) return;
    // The setting for fixed generators is in hours and has to be converted to match the table's
    // seconds: 2 hours would give 7200.
    const double seconds =
        CheckIfFixed() ? TimeSpan::FromHours(GameDefine::mainboard_init_generate_recharge_cooltime).TotalSeconds()
                       : Metadata::IngameItemRecharge.GetInfo(m_pSlotDic->RechargeIndex)->cooltime;
    m_pFillImage->SetFillAmount(panels::Progress(m_pSlotDic->RechargeCooltimeTicks, seconds));
}

}  // namespace game
