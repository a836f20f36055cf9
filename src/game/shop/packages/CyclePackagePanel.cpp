/*
 * Fills the shop section that sells the three repeating packages. Init sets the heading and gives
 * each card its own period, and RefreshCycle later refills just the card of the period that it is
 * given.
 */
#include "game/shop/packages/CyclePackagePanel.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/player/enums/CyclePackageType.h"
#include "game/shop/packages/ShopCyclePackageContent.h"

namespace game {

void CyclePackagePanel::Init() {
    m_pText_Title->SetText(Localization::Get("popup_shop_category_cycle_pack"));
    m_pScript_Daily->Init(CyclePackageType::Daily);
    m_pScript_Weekly->Init(CyclePackageType::Weekly);
    m_pScript_Monthly->Init(CyclePackageType::Monthly);
}

// A value outside the three cases matches nothing and leaves the cards as they are.
void CyclePackagePanel::RefreshCycle(CyclePackageType eType) {
    switch (eType) {
        case CyclePackageType::Daily: return m_pScript_Daily->RefreshCyclePackage(eType);
        case CyclePackageType::Weekly: return m_pScript_Weekly->RefreshCyclePackage(eType);
        case CyclePackageType::Monthly: return m_pScript_Monthly->RefreshCyclePackage(eType);
    }
}

}  // namespace game
