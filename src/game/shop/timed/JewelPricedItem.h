#pragma once

#include <optional>

#include "game/player/enums/ShopItemType.h"
#include "game/shop/timed/TimedItem.h"
#include "game/ui/states/eStateList.h"

namespace game {

class UI_State_Color;
class UI_State_Group;

/// A cell that sells an item for its jewel price. Each section says where its offers and counts are kept.
class JewelPricedItem : public TimedItem {
public:
    void Init(int slot) override;
    /// Hides the cell when its slot or its item is unknown.
    void Refresh() override;
    void RefreshRedDot();
    void OnCurrencyChanged();
    void Claim(int jewelCost);

    Ref<UI_State_Group> _stateGroup;
    Ref<Text> _quantityText, _costText;
    Ref<UI_State_Color> _quantityColor, _costColor;

protected:
    struct Offer {
        int itemIndex = -1;
        /// Purchases left in this period.
        int remaining = 0;
        eStateList look = eStateList::Index_2;
    };

    explicit JewelPricedItem(ShopItemType section) : m_section(section) {}
    /// Empty when the section has no such slot.
    virtual std::optional<Offer> ReadOffer() const = 0;
    virtual void CountPurchase() = 0;

    void Start() override;
    void Update() override;

private:
    ShopItemType m_section;
};

}  // namespace game
