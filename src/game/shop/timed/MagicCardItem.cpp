/*
 * Feeds a jewel-priced cell with its slot's magic card and its own purchase counter, so the base
 * class can sell it.
 */
#include "game/shop/timed/MagicCardItem.h"

#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"

namespace game {

std::optional<JewelPricedItem::Offer> MagicCardItem::ReadOffer() const {
    const auto row = Metadata::ShopItemMagicCard.GetInfo_bySlot(_slot);
    if (!row) return std::nullopt;
    // With a limit of 3 and 1 bought, 2 remain.
    return Offer{.itemIndex = row->reward_idx,
                 .remaining = row->limit_count - InfoManager::Instance()->Shop->GetMagicCardItemBuyCount(_slot)};
}

void MagicCardItem::CountPurchase() {
    InfoManager::Instance()->Shop->AddMagicCardItemBuyCount(_slot);
}

}  // namespace game
