/*
 * Runs a gift cell from its setup to the claim. Init picks the look and the click handler from the
 * price, and both ways of claiming end in GetReward, which grants the item, counts it and redraws
 * the cell. The stock is not stored but worked out each time as the slot's limit minus the claims
 * counted in the player's shop data.
 */
#include "game/shop/timed/DailyFreeItem.h"

#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/SoundManager.h"
#include "game/data/Metadata.h"
#include "game/online/ADManager.h"
#include "game/online/WhileAlive.h"
#include "game/player/InfoManager.h"
#include "game/player/enums/TutorialType.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr int kPriceFree = 1, kPriceAd = 2;
constexpr int kTutorialGift = 1051;

}  // namespace

void DailyFreeItem::Init(int slot) {
    _slot = slot;
    SetItem(InfoManager::Instance()->Shop->GetDailyFreeItemIndex(slot));
    const int price = Metadata::ShopItemDailyFree.GetInfo_bySlot(slot)->price_type;
    // Decided once for both the look and the handler below, so what the cell shows and what a tap
    // does agree until the next Init.
    const bool costsAd = price == kPriceAd && ADManager::Instance()->IsAdReady();
    _normalGroup->ChangeState(costsAd ? eStateList::Index_1 : eStateList::Index_0);
    // Init can run again on the same cell; a handler left from before would make one tap claim
    // twice.
    _claimButton->onClick.RemoveAll();
    if (price == kPriceFree || price == kPriceAd)
        _claimButton->onClick.Add(this, costsAd ? &DailyFreeItem::ClaimForAd : &DailyFreeItem::ClaimForFree);
    // Comes last because a sold-out gift must replace the look chosen above with Disable.
    Refresh();
}

int DailyFreeItem::RemainingClaims() const {
    return Metadata::ShopItemDailyFree.GetInfo_bySlot(_slot)->limit_count -
           InfoManager::Instance()->Shop->GetDailyFreeItemBuyCount(_slot);
}

bool DailyFreeItem::OffersTutorialGift() const {
    return _itemIndex == kTutorialGift && RemainingClaims() > 0;
}

void DailyFreeItem::Refresh() {
    const int remaining = RemainingClaims();
    const bool isSoldOut = remaining <= 0;
    _remainBuyCountText->SetNumber(remaining);
    _remainTextState->ChangeState(isSoldOut ? eStateList::Disable : eStateList::Normal);
    _textOnly->SetText(Localization::Get(isSoldOut ? "sold_out" : "cost_free"));
    _redDot->SetActive(!isSoldOut);
    _claimButton->SetInteractable(!isSoldOut);
    // Refresh never brings back the normal look; that happens in Init.
    if (isSoldOut) _normalGroup->ChangeState(eStateList::Disable);
}

void DailyFreeItem::ClaimForFree() {
    GetReward();
    if (_itemIndex == kTutorialGift && !InfoManager::Instance()->UserData->IsTutorialDone(TutorialType::Shop))
        CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Shop);
}

void DailyFreeItem::ClaimForAd() {
    // Stays off while the ad runs, so a second tap cannot ask for another. The first callback is
    // bound to this cell's life, and the second holds just the button and tests it, as the cell
    // may be gone by then.
    _claimButton->SetEnabled(false);
    ADManager::Instance()->ShowAD(WhileAlive(this, &DailyFreeItem::GetReward), [button = _claimButton] {
        if (button) button->SetEnabled(true);
    });
}

void DailyFreeItem::GetReward() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    player->RewardList->AddRewardItem(_itemIndex);
    // Counted before Refresh, so that the last claim, going from 1 left to 0, is redrawn as sold
    // out.
    player->Shop->AddDailyFreeItemBuyCount(_slot);
    Refresh();
    FlyItemToBoard();
    SoundManager::Instance()->Play("reward_item", SoundType::SFX);
    // Ends the pause set by ClaimForAd. A sold-out button stays dead, because Refresh has made it
    // non-interactable.
    _claimButton->SetEnabled(true);
    player->RewardList->SaveData();
    EventDelegateManager::Instance()->RefreshRedDot();
}

Vec3 DailyFreeItem::GetClaimButtonPos() const {
    return _claimButton->GetNode().WorldCenter();
}

}  // namespace game
