/*
 * Joins the slot's limit from the metadata with the item and bought count in the player's shop
 * data, since the item of a deal is not fixed by its slot.
 */
#include "game/shop/timed/DailyDealItem.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

std::optional<JewelPricedItem::Offer> DailyDealItem::ReadOffer() const {
    const auto row = Metadata::ShopItemDailyDeal.GetInfo_bySlot(_slot);
    if (!row) return std::nullopt;
    const Shared<UserData_Shop> shop = InfoManager::Instance()->Shop;
    // A limit of 3 with 3 bought leaves 0, which the base class shows as sold out whatever the
    // look.
    return Offer{.itemIndex = shop->GetDailyDealItemIndex(_slot),
                 .remaining = row->limit_count - shop->GetDailyDealItemBuyCount(_slot),
                 .look = shop->IsQuestItem(_slot) ? eStateList::Index_3 : eStateList::Index_2};
}

void DailyDealItem::CountPurchase() {
    InfoManager::Instance()->Shop->AddDailyDealItemBuyCount(_slot);
}

}  // namespace game
