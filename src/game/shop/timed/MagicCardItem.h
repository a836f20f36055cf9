#pragma once

#include "game/shop/timed/JewelPricedItem.h"

namespace game {

/// A magic card, the same in its slot every day.
class MagicCardItem : public JewelPricedItem {
public:
    MagicCardItem() : JewelPricedItem(ShopItemType::MagicCard) {}

private:
    std::optional<Offer> ReadOffer() const override;
    void CountPurchase() override;
};

}  // namespace game
