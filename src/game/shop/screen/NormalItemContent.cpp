/*
 * Switches a cell's red dot on or off as the shop data says; in a section without dots it returns
 * before redDot is touched.
 */
#include "game/shop/screen/NormalItemContent.h"

#include "game/player/InfoManager.h"
#include "game/player/enums/ShopItemType.h"

namespace game {

bool NormalItemContent::HasRedDot(ShopItemType section) {
    return section == ShopItemType::DailyDeal || section == ShopItemType::MagicCard || section == ShopItemType::Chest;
}

void NormalItemContent::RefreshRedDot() {
    if (!HasRedDot(m_eShopItemType)) return;
    redDot->SetActive(InfoManager::Instance()->Shop->IsRedDot_byShopItemType(m_eShopItemType));
}

}  // namespace game
