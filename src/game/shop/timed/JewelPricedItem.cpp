/*
 * Draws and sells one item for jewels, while the derived class says what is on offer and keeps the
 * count. Refresh reads the offer afresh and binds the price to the button; Claim checks the
 * jewels, grants, counts, charges and then refreshes. Changes of currency only recolour the price,
 * without reading the offer again.
 */
#include "game/shop/timed/JewelPricedItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {

void JewelPricedItem::Init(int slot) {
    _slot = slot;
    Refresh();
}

void JewelPricedItem::Refresh() {
    const std::optional<Offer> offer = ReadOffer();
    const auto item = offer ? Metadata::IngameItem.GetInfo(offer->itemIndex) : nullptr;
    // Set on every refresh, so a cell hidden for want of an offer comes back once there is one.
    GetNode().SetActive(static_cast<bool>(item));
    if (!item) return;

    const bool isSoldOut = offer->remaining <= 0;
    SetItem(offer->itemIndex);
    _stateGroup->ChangeState(isSoldOut ? eStateList::Disable : offer->look);
    _quantityText->SetNumber(offer->remaining);
    _quantityColor->ChangeState(isSoldOut ? eStateList::Disable : eStateList::Normal);
    _costText->SetNumber(item->buy_jewel_price);
    _textOnly->SetText(Localization::Get("sold_out"));
    // The price is captured with the redraw, so a tap charges the amount that the cell is showing.
    _claimButton->onClick.Set(this, [this, price = item->buy_jewel_price] { Claim(price); });
    _claimButton->SetInteractable(!isSoldOut);
    // Must follow SetItem, since it looks up the price through the current item index.
    OnCurrencyChanged();
    RefreshRedDot();
}

void JewelPricedItem::RefreshRedDot() {
    _redDot->SetActive(InfoManager::Instance()->Shop->IsRedDot_byShopItemType(m_section));
}

void JewelPricedItem::OnCurrencyChanged() {
    const auto item = Metadata::IngameItem.GetInfo(_itemIndex);
    // The currency event can reach a cell that has no known item, which then has no price to
    // colour.
    if (!item) return;
    const bool canPay = InfoManager::Instance()->UserData->PossibleUseJewel(item->buy_jewel_price);
    _costColor->ChangeState(canPay ? eStateList::Normal : eStateList::Disable);
}

void JewelPricedItem::Claim(int jewelCost) {
    const Ptr<InfoManager> player = InfoManager::Instance();
    if (!player->UserData->PossibleUseJewel(jewelCost))
        return CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_not_enough_jewel");

    // "Enabled" is the pause of the flight and "interactable" the stock, so a landing cannot revive a sold-out cell.
    _claimButton->SetEnabled(false);
    player->RewardList->AddRewardItem(_itemIndex);
    // Counting and paying both come before Refresh, so the redraw sees the new stock and the new
    // balance: with 1 left, the cell turns sold out at once.
    CountPurchase();
    player->UserData->SubJewel(jewelCost);
    Refresh();
    FlyItemToBoard([button = _claimButton] { button->SetEnabled(true); });
}

void JewelPricedItem::Start() {
    EventDelegateManager::Instance()->OnRefrechCurrencyEvent.Add(this, &JewelPricedItem::OnCurrencyChanged);
}

// The dot itself stays until it is next redrawn, so that the player has time to see it.
void JewelPricedItem::Update() {
    const Shared<UserData_Shop> shop = InfoManager::Instance()->Shop;
    // The mark belongs to the whole section, so one cell with a visible dot settles it for all of
    // them, and later frames skip the call.
    if (_redDot->ActiveInHierarchy() && shop->IsRedDot_byShopItemType(m_section))
        shop->SetCheckRedDot_byShopItemType(m_section);
}

}  // namespace game
