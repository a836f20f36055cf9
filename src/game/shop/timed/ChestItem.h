#pragma once

#include "game/shop/timed/JewelPricedItem.h"

namespace game {

/// A chest, the same in its slot every day.
class ChestItem : public JewelPricedItem {
public:
    ChestItem() : JewelPricedItem(ShopItemType::Chest) {}

private:
    std::optional<Offer> ReadOffer() const override;
    void CountPurchase() override;
};

}  // namespace game
