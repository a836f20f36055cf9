/*
 * Trades jewels or a watched ad for a new draw of the daily deals. Both ways end in DrawNewDeals,
 * which resets the deal data and hides the popup; the jewel way pays before that, the ad way first
 * counts the refresh. The cost and the balance are read anew at each use, so nothing drawn at
 * opening decides a payment.
 */
#include "game/shop/timed/ShopRefreshPopup.h"

#include "engine/ui/Ui.h"
#include "game/data/GameDefine.h"
#include "game/online/ADManager.h"
#include "game/online/WhileAlive.h"
#include "game/player/InfoManager.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/states/UI_State_Color.h"

namespace game {
namespace {

int Cost() {
    return GameDefine::shop_daily_deal_refresh_jewel_cost;
}

bool CanPay() {
    return InfoManager::Instance()->UserData->PossibleUseJewel(Cost());
}

}  // namespace

void ShopRefreshPopup::Start() {
    CloseWith({_closeButton, _bgButton});
    _adButton->onClick.Set(this, &ShopRefreshPopup::ShowAd);
    _jewelButton->onClick.Set(this, &ShopRefreshPopup::RefreshWithJewel);
}

void ShopRefreshPopup::OnActive() {
    BaseUI::OnActive();
    Init();
    GetNode().SetAsLastSibling();
}

void ShopRefreshPopup::Init() {
    _jewelCostText->SetNumber(Cost());
    _jewelCostColor->ChangeState(CanPay() ? eStateList::Normal : eStateList::Disable);
    _adButton->GetNode().SetActive(ADManager::Instance()->IsAdReady());
}

void ShopRefreshPopup::RefreshWithJewel() {
    // Init only recolours the price when jewels are short and leaves the button working, so the
    // refusal has to happen here, before SubJewel.
    if (!CanPay()) return CommonUIHelper::Instance()->OnCreateToastMessage("toast_message_not_enough_jewel");
    InfoManager::Instance()->UserData->SubJewel(Cost());
    DrawNewDeals();
}

void ShopRefreshPopup::ShowAd() {
    // While another ad plays a request is only refused, so the screen is not blocked for it.
    if (ADManager::Instance()->IsAdPlaying()) return;
    // The screen stays blocked until one of the two callbacks lifts it: OnADDone after the reward,
    // the lambda otherwise.
    CommonUIHelper::Instance()->BlockFullTouch(true);
    ADManager::Instance()->ShowAD(WhileAlive(this, &ShopRefreshPopup::OnADDone),
                                  [] { CommonUIHelper::Instance()->BlockFullTouch(false); });
}

void ShopRefreshPopup::OnADDone() {
    CommonUIHelper::Instance()->BlockFullTouch(false);
    InfoManager::Instance()->Shop->AddRefreshDailyDeal_byAD();
    DrawNewDeals();
}

void ShopRefreshPopup::DrawNewDeals() {
    const Shared<UserData_Shop> shop = InfoManager::Instance()->Shop;
    shop->InitDailyDealItemData();
    shop->CheckShopDataTimer(ShopItemType::DailyDeal);
    SetActive(false);
}

}  // namespace game
