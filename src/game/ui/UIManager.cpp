/*
 * Opens the scene's popups and drives the one hint hand. Most popups are already held in fields
 * and are just switched on, while the one behind OpenAllIapPopup is made at its first opening and
 * kept. Slides and pulses both begin in ShowHandAt, which ends the previous motion and resets the
 * hand, so that two never run together.
 */
#include "game/ui/UIManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/assets/AddressableManager.h"
#include "game/orders/tutorial/CookerTutorialPopup.h"
#include "game/shop/jewels/AllIapPopup.h"
#include "game/shop/level_pass/UI_UserLevelUpRewardPopup.h"
#include "game/shop/packages/PopupStarterPackage.h"
#include "game/shop/popups/CookBoosterPopup.h"
#include "game/shop/popups/NotEnoughGoldPopup.h"
#include "game/shop/screen/ShopManage.h"
#include "game/shop/side_panel/LeftSidePanel.h"
#include "game/shop/timed/ShopRefreshPopup.h"
#include "game/shop/video_bonus/VideoBonusPopup.h"
#include "game/world/quests/OutGameQuestWaveRewardPopup.h"

namespace game {
namespace {

constexpr double kHandSlideSeconds = 1;

}  // namespace

void UIManager::Init() {
    EventDelegateManager::Instance()->OnPopupOpened.Add(this, &UIManager::DisableRegularHand);
}

void UIManager::InitShop() {
    if (Shop) Shop->Init();
}

void UIManager::OpenShop() {
    Shop->SetActive(true);
}

void UIManager::OpenJewelShop() {
    // The task is not awaited, so the caller goes on before the section has finished opening.
    Shop->OpenJewelSection().Forget();
}

void UIManager::OpenShopRefreshPopup() {
    _shopRefreshPopup->SetActive(true);
}

void UIManager::OpenStarterPackagePopup() {
    _starterPackagePopup->SetActive(true);
}

void UIManager::OpenNotEnoughGoldPopup() {
    _notEnoughGoldPopup->SetActive(true);
}

void UIManager::OpenCookBoosterPopup() {
    _cookBoosterPopup->SetActive(true);
}

void UIManager::OpenVideoBonusPopup() {
    _videoBonusPopup->SetActive(true);
}

void UIManager::RefreshVideoBonusPopup() {
    // A refresh may come while there is no popup; it is then dropped.
    if (_videoBonusPopup) _videoBonusPopup->Refresh();
}

void UIManager::RefreshLeftSidePanel() {
    if (_leftSidePanel) _leftSidePanel->RefreshButtons();
}

void UIManager::OpenAllIapPopup() {
    if (!_allIapPopup) {
        const Ref<Node> made = AddressableManager::Instance()->InstantiateAsync("PopupAllIap", _popupCanvas);
        // After a failed load the field stays empty, so the next call tries again.
        if (!made) return;
        _allIapPopup = made->GetComponent<AllIapPopup>();
        // Runs once for the kept instance, before it is first switched on here; later openings
        // skip it.
        _allIapPopup->Init();
    }
    _allIapPopup->SetActive(true);
}

void UIManager::OpenLevelUpRewardPopup() {
    LevelUpRewardPopup->GetNode().SetActive(true);
    // Init follows the switching on and gets true for an opening; RefreshLevelUpRewardPopup passes
    // false and leaves the visibility alone.
    LevelUpRewardPopup->Init(true);
}

void UIManager::CloseLevelUpRewardPopup() {
    LevelUpRewardPopup->GetNode().SetActive(false);
}

void UIManager::RefreshLevelUpRewardPopup() {
    if (LevelUpRewardPopup) LevelUpRewardPopup->Init(false);
}

void UIManager::OpenCookerDescriptionPopup() {
    _cookerTutorialPopup->GetNode().SetActive(true);
}

void UIManager::OpenOutGameWaveRewardPopup() {
    _outgameWaveRewardPopup->SetActive(true);
}

void UIManager::DisableRegularHand() {
    Node& hand = _regularHintHand->GetNode();
    // An endless slide would otherwise go on moving the hidden hand.
    KillTweens(hand);
    hand.SetActive(false);
}

void UIManager::MoveRegularHandLoop(Vec3 startPos, Vec3 endPos) {
    // The slide repeats until DisableRegularHand or the next ShowHandAt kills it.
    TweenMove(ShowHandAt(startPos, false), endPos, kHandSlideSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void UIManager::PunchRegularHandLoop(Vec3 pos) {
    ShowHandAt(pos, true);
}

void UIManager::RotateRegularHand(Vec3 angle) {
    // Only z counts on the flat canvas: (0, 0, 90) gives a quarter turn, and x and y are ignored.
    _regularHintHand->GetNode().SetLocalRotation(angle.z);
}

void UIManager::ScaleRegularHand(Vec3 scale) {
    // Call this after starting a move or pulse, since ShowHandAt sets the scale back to 1.
    _regularHintHand->GetNode().SetLocalScale(scale);
}

Node& UIManager::ShowHandAt(Vec3 position, bool isPulsing) {
    Node& hand = _regularHintHand->GetNode();
    KillTweens(hand);
    // Starting over puts the fingertip back on its point, wherever the last pulse left it.
    hand.SetActive(false);
    // The animator has to be on while the node becomes active, so that it starts over from its
    // first pose. For a slide it is switched off right after, leaving the tween alone to move the
    // hand.
    _regularHintHand->SetEnabled(true);
    hand.SetPosition(position).SetLocalScale(1).SetActive(true);
    _regularHintHand->SetEnabled(isPulsing);
    return hand;
}

}  // namespace game
