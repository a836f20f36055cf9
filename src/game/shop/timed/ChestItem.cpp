/*
 * Reads a chest's item and limit from the metadata and its bought count from the player's shop
 * data, so each CountPurchase lowers what the next ReadOffer finds.
 */
#include "game/shop/timed/ChestItem.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

std::optional<JewelPricedItem::Offer> ChestItem::ReadOffer() const {
    const auto row = Metadata::ShopItemChest.GetInfo_bySlot(_slot);
    if (!row) return std::nullopt;
    // A limit of 3 with 1 bought leaves 2. The look keeps its default, Index_2.
    return Offer{
        .itemIndex = row->reward_idx,
        .remaining = row->limit_count - InfoManager::Instance()->Shop->GetChestItemBuyCount_bySlotIndex(_slot)};
}

void ChestItem::CountPurchase() {
    InfoManager::Instance()->Shop->AddChestItemBuyCount_bySlotIndex(_slot);
}

}  // namespace game
