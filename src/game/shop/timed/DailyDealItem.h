#pragma once

#include "game/shop/timed/JewelPricedItem.h"

namespace game {

/// A deal of the present six hours. It stands out when an open order needs its item.
class DailyDealItem : public JewelPricedItem {
public:
    DailyDealItem() : JewelPricedItem(ShopItemType::DailyDeal) {}

private:
    std::optional<Offer> ReadOffer() const override;
    void CountPurchase() override;
};

}  // namespace game
