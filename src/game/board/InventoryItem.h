#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

/// Tells the picking which item an icon of the inventory screen stands for.
class InventoryItem : public Component {
public:
    void Init(std::string strUID, int nItemIndex);
    /// For an item that the shop delivered. The icon's own button takes its taps.
    void InitPurchasedItem(std::string purchasedUID, int nItemIndex);

    const std::string& GetUID() const { return m_strUID; }
    const std::string& PurchasedItemUID() const { return _purchasedItemUID; }

    bool m_IsPurchaseItem = false;
    int m_nItemIndex = 0;

private:
    std::string m_strUID;
    std::string _purchasedItemUID;
};

}  // namespace game
