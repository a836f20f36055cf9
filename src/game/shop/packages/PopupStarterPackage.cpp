/*
 * Shows the two starter packs side by side while the popup is open. Each opening fills both cards,
 * sets the dims and stops the camera; each closing records the date and frees the camera. A
 * purchase event sets the dims again from the shop data, and the popup closes itself once both
 * packs are bought.
 */
#include "game/shop/packages/PopupStarterPackage.h"

#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/player/IAPProductIdConst.h"
#include "game/player/InfoManager.h"
#include "game/shop/Countdown.h"
#include "game/shop/packages/PackageItem.h"
#include "game/shop/packages/StarterPackagePanel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/DataStack_InGame.h"

namespace game {

bool PopupStarterPackage::IsDue() {
    return StarterPackagePanel::IsOnOffer() && InfoManager::Instance()->Client->ShouldShowStarterPackagePopup();
}

void PopupStarterPackage::Start() {
    CloseWith({_closeButton, _bgButton});
    EventDelegateManager::Instance()->OnIapPurchased.Add(this, &PopupStarterPackage::OnIapPurchased);
}

void PopupStarterPackage::OnActive() {
    BaseUI::OnActive();
    // Each time, because the store may not have known its prices before.
    _starterPack1->Init(IAPProductIdConst::StarterPackage_1);
    _starterPack2->Init(IAPProductIdConst::StarterPackage_2);
    Refresh();
    DataStack_InGame::Current()->BlockCameraMove = true;
}

void PopupStarterPackage::OnInactive() {
    BaseUI::OnInactive();
    InfoManager::Instance()->Client->SetStarterPackageOpenedDate();
    // Undoes the block set in OnActive. The two must stay paired, or the camera would remain stuck
    // after closing.
    DataStack_InGame::Current()->BlockCameraMove = false;
}

void PopupStarterPackage::Refresh() {
    const Shared<UserData_Shop> shop = InfoManager::Instance()->Shop;
    _pack1Dim->SetActive(shop->IsStarterPackage1Purchased());
    // Pack 2 is dimmed before pack 1 is bought and again after its own purchase. With nothing
    // bought only pack 1 is open, with pack 1 bought only pack 2 is, and with both bought neither
    // is.
    _pack2Dim->SetActive(shop->IsStarterPackage2Purchased() || !shop->IsStarterPackage1Purchased());
}

// The product id is ignored: the shop data decides, so it must already hold the purchase when this
// event arrives.
void PopupStarterPackage::OnIapPurchased(const std::string&) {
    Refresh();
    const Shared<UserData_Shop> shop = InfoManager::Instance()->Shop;
    if (shop->IsStarterPackage1Purchased() && shop->IsStarterPackage2Purchased()) SetActive(false);
}

void PopupStarterPackage::Update() {
    const TimeSpan remaining = TimerManager::Instance()->RemainStarterPackageTime();
    // Once the time has run out, the label keeps its last text.
    if (remaining > TimeSpan()) _timer->SetText(HoursAndMinutesText(remaining));
}

}  // namespace game
