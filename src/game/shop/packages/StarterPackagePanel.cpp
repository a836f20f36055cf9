/*
 * Shows the one starter pack that is next in line, or hides the whole banner when none is on
 * offer. Refresh makes that choice from the quest progress and the shop data, first on Init and
 * then after each purchase of a starter pack. Update only rewrites the countdown.
 */
#include "game/shop/packages/StarterPackagePanel.h"

#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/player/IAPProductIdConst.h"
#include "game/player/InfoManager.h"
#include "game/shop/Countdown.h"
#include "game/shop/packages/PackageItem.h"

namespace game {
namespace {

/// The housing quest after which the packs are offered.
constexpr int kOpeningQuest = 5;

}  // namespace

bool StarterPackagePanel::IsOnOffer() {
    const Ptr<InfoManager> player = InfoManager::Instance();
    return player->OutGameQuest->IsQuestDone(kOpeningQuest) &&
           !(player->Shop->IsStarterPackage1Purchased() && player->Shop->IsStarterPackage2Purchased());
}

void StarterPackagePanel::Init() {
    auto& purchases = EventDelegateManager::Instance()->OnIapPurchased;
    // Removing first lets Init run again without the handler being registered twice.
    purchases.Remove(this);
    purchases.Add(this, &StarterPackagePanel::OnIapPurchased);
    Refresh();
}

void StarterPackagePanel::Refresh() {
    GetNode().SetActive(IsOnOffer());
    if (!IsOnOffer()) return;
    // At least one pack is still unbought here, so if pack 1 is bought, pack 2 must be the one
    // left.
    _packageItem->Init(InfoManager::Instance()->Shop->IsStarterPackage1Purchased()
                           ? IAPProductIdConst::StarterPackage_2
                           : IAPProductIdConst::StarterPackage_1);
}

void StarterPackagePanel::OnIapPurchased(const std::string& productId) {
    // Other products cannot change which pack is due, so their purchases are ignored.
    if (InfoManager::Instance()->Shop->IsStarterPackageId(productId)) Refresh();
}

void StarterPackagePanel::Update() {
    _timer->SetText(CountdownText(TimerManager::Instance()->RemainStarterPackageTime()));
}

}  // namespace game
