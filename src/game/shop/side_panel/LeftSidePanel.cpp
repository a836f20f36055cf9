/*
 * Decides which of the panel's buttons show, and keeps the countdowns running. Awake wires the
 * clicks and listens for view changes and purchases; both lead to RefreshButtons, where a button
 * needs the world view and its own condition.
 */
#include "game/shop/side_panel/LeftSidePanel.h"

#include "engine/ui/Ui.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/TimerManager.h"
#include "game/player/InfoManager.h"
#include "game/shop/Countdown.h"
#include "game/shop/packages/StarterPackagePanel.h"
#include "game/shop/video_bonus/VideoBonusPopup.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"

namespace game {

void LeftSidePanel::Awake() {
    _starterPackageButton->onClick.Set([] { UIManager::Instance()->OpenStarterPackagePopup(); });
    _allIAPButton->onClick.Set([] { UIManager::Instance()->OpenAllIapPopup(); });
    _videoBonusButton->onClick.Set([] { UIManager::Instance()->OpenVideoBonusPopup(); });
    const Ptr<EventDelegateManager> events = EventDelegateManager::Instance();
    // The transition brings the new view with it; a purchase does not, so its handler reads the
    // view from DataStack_InGame.
    events->OnIngameTransitionEvent.Add(this, [this](bool isIngame) { RefreshButtons(isIngame); });
    events->OnIapPurchased.Add(this, [this](const std::string&) { RefreshButtons(); });
    SetAllIapForApple();
}

void LeftSidePanel::RefreshButtons() {
    RefreshButtons(DataStack_InGame::Current()->IsIngame);
}

void LeftSidePanel::RefreshButtons(bool isIngame) {
    RefreshStarterPackageButton(isIngame);
    // Awake has cleared the flag, so this comes out false in either view.
    _allIAPButton->GetNode().SetActive(_shouldShowAllIap && !isIngame);
    // The popup is asked only when the shop data is there.
    _videoBonusButton->GetNode().SetActive(!isIngame && InfoManager::Instance()->Shop->IsShopDataAvailable() &&
                                           VideoBonusPopup::IsAvailable());
}

void LeftSidePanel::RefreshStarterPackageButton(bool isIngame) {
    _starterPackageButton->GetNode().SetActive(!isIngame && StarterPackagePanel::IsOnOffer());
}

void LeftSidePanel::SetAllIapForApple() {
    _shouldShowAllIap = false;
    _allIAPButton->GetNode().SetActive(false);
}

void LeftSidePanel::Update() {
    const TimeSpan remaining = TimerManager::Instance()->RemainStarterPackageTime();
    // With no time left the texts keep what they last showed.
    if (remaining <= TimeSpan()) return;
    for (const Ref<Text>& timer : {_starterPackageTimer, _videoBonusTimer}) {
        if (timer->GetNode().ActiveInHierarchy()) timer->SetText(HoursAndMinutesText(remaining));
    }
}

}  // namespace game
