/*
 * Runs the shop screen by handing the work to one panel per section. Init sets the panels up once
 * while the node is hidden, and OnActive redraws them at each opening; OnEnable and OnDisable hold
 * the game behind still and let it go again. While the shop's tutorial is due, SnapToDailyFree
 * brings the free gift into view. A bought reward goes from ItemPurchaseAnimation to Fly and, on
 * landing, through OnItemPurchaseAnimationDone to the caller's callback.
 */
#include "game/shop/screen/ShopManage.h"

#include "engine/animation/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventDelegateManager.h"
#include "game/data/Metadata.h"
#include "game/player/InfoManager.h"
#include "game/player/enums/CyclePackageType.h"
#include "game/player/enums/TutorialType.h"
#include "game/shop/jewels/JewelPanel.h"
#include "game/shop/packages/CyclePackagePanel.h"
#include "game/shop/packages/ShopPackagePanel.h"
#include "game/shop/packages/StarterPackagePanel.h"
#include "game/shop/timed/ChestPanel.h"
#include "game/shop/timed/DailyDealPanel.h"
#include "game/shop/timed/DailyFreePanel.h"
#include "game/shop/timed/MagicCardPanel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

// Normalized scroll positions count from the end of the list: 1 is its top and 0 its bottom.
constexpr float kListTop = 1, kListBottom = 0;
constexpr double kSnapDelaySeconds = 0.2, kSnapSeconds = 0.7;
constexpr double kFlightSeconds = 1;

// OnEnable and OnDisable must stay a pair around this, or the camera would remain blocked after
// the shop has closed. Without a current DataStack_InGame there is nothing to hold still.
void CoverGame(bool isCovered) {
    const Shared<DataStack_InGame> context = DataStack_InGame::Current();
    if (!context) return;
    context->BlockCameraMove = isCovered;
    context->SetFullSizePopup(isCovered);
}

}  // namespace

void ShopManage::Init() {
    if (_init) return;
    GetNode().SetActive(false);
    m_pButton_Close->onClick.Set(this, &ShopManage::OnButton_Close);
    m_pUI_State_Group->ChangeState(eStateList::Index_0);
    // The carousel gets a plain refresh instead of an Init, as it is hidden or filled by what is
    // on offer.
    RefreshPackage();
    InitStarterPackage();
    InitCyclePackage();
    InitDailyFree();
    InitDailyDeal();
    InitMagicCard();
    InitChest();
    InitJewel();
    m_pShopScroll_Item->SetVerticalNormalizedPosition(kListTop);
    _init = true;
}

void ShopManage::OnEnable() {
    RefreshRedDot();
    CoverGame(true);
}

void ShopManage::Start() {
    EventDelegateManager::Instance()->OnRefreshRedDot.Add(this, &ShopManage::RefreshRedDot);
}

void ShopManage::OnDisable() {
    BaseUI::OnDisable();
    CoverGame(false);
}

// Everything is drawn again: the store's prices, the wallet, the quests and the language may all have changed.
void ShopManage::OnActive() {
    BaseUI::OnActive();
    m_pText_ItemCategory->SetText(Localization::Get("popup_shop_tab_item"));
    RefreshPackage();
    _starterPackagePanel->Refresh();
    // All the periods are set up again, since RefreshCycle redraws just one.
    InitCyclePackage();
    RefreshDailyFree();
    RefreshChest();
    RefreshDailyDeal();
    RefreshMagicCard();
    RefreshJewel();
    // Only the claim ends the step, so without the gift it would hold the player until midnight.
    if (!InfoManager::Instance()->UserData->IsTutorialDone(TutorialType::Shop) && _dailyFreePanel->OffersTutorialGift())
        SnapToDailyFree().Forget();
}

void ShopManage::OnInactive() {
    BaseUI::OnInactive();
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    if (popups->IsTutorialActive()) popups->DisableTutorialPopup();
}

void ShopManage::OnButton_Close() {
    m_pShopScroll_Item->SetVerticalNormalizedPosition(kListTop);
    EventDelegateManager::Instance()->RefreshRedDot();
    CommonUIHelper::Instance()->SetTutorialHandActive(true);
    SetActive(false);
}

Task<> ShopManage::OpenJewelSection() {
    SetActive(true);
    // A normalized position is a share of the content's height, so the redrawn sections get a
    // frame to be laid out before the jump.
    co_await NextFrame();
    m_pShopScroll_Item->SetVerticalNormalizedPosition(kListBottom);
}

// Touches are blocked for the delay and the glide, 0.2 + 0.7 = 0.9 seconds. The list itself stays
// disabled afterwards, so the gift cannot be scrolled away under the tutorial; the
// ItemPurchaseAnimation that takes a RewardType enables it again.
Task<> ShopManage::SnapToDailyFree() {
    CommonUIHelper::Instance()->BlockFullTouch(true);
    _rootScrollView->SetEnabled(false);
    co_await Delay(kSnapDelaySeconds);
    co_await TweenScroll(*_rootScrollView, _rootScrollView->NormalizedPositionOf(_dailyFreePanel->GetNode()),
                         kSnapSeconds);
    CommonUIHelper::Instance()->BlockFullTouch(false);
    // The popup comes after the glide, because the world positions of the free cell and its button
    // move with the list.
    CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::Shop);
}

void ShopManage::InitStarterPackage() {
    _starterPackagePanel->Init();
}

void ShopManage::InitCyclePackage() {
    _cyclePackagePanel->Init();
}

void ShopManage::InitDailyFree() {
    _dailyFreePanel->Init();
}

void ShopManage::InitDailyDeal() {
    _dailyDealPanel->Init();
}

void ShopManage::InitMagicCard() {
    _magicCardPanel->Init();
}

void ShopManage::InitChest() {
    _chestPanel->Init();
}

void ShopManage::InitJewel() {
    _jewelPanel->Init();
}

void ShopManage::RefreshPackage() {
    ShopPackagePanel::Packages packages = InfoManager::Instance()->Shop->GetPackageRemain();
    _packagePanel->GetNode().SetActive(!packages.empty());
    // The panel is switched on before it is filled, and the list is moved from last, as nothing
    // may read it after that.
    if (!packages.empty()) _packagePanel->Refresh(std::move(packages));
}

void ShopManage::RefreshCycle(CyclePackageType eType) {
    _cyclePackagePanel->RefreshCycle(eType);
}

void ShopManage::RefreshDailyFree() {
    _dailyFreePanel->Refresh();
}

void ShopManage::RefreshDailyDeal() {
    _dailyDealPanel->Refresh();
}

void ShopManage::RefreshMagicCard() {
    _magicCardPanel->Refresh();
}

void ShopManage::RefreshChest() {
    _chestPanel->Refresh();
}

void ShopManage::RefreshJewel() {
    _jewelPanel->Refresh();
}

void ShopManage::RefreshRedDot() {
    _dailyDealPanel->RefreshRedDot();
    _magicCardPanel->RefreshRedDot();
    _chestPanel->RefreshRedDot();
}

Vec3 ShopManage::GetDailyFreePanelPos() const {
    return _dailyFreePanel->GetFirstProductPos();
}

Vec3 ShopManage::GetDailyFreeButtonPos() const {
    return _dailyFreePanel->GetClaimButtonPos();
}

void ShopManage::ItemPurchaseAnimation(Vec3 vStartPos, RewardType eType, int nItemIndex, int nAmount, Action pAction) {
    Node& icon = m_pPrefab_RewardItem.Instantiate(GetNode());
    const Ref<Node> target = FlightTargetOf(eType);
    // A reward without a target keeps the icon as the prefab has it and flies to the world's
    // origin, so pAction still runs when the flight ends.
    if (target) icon.GetComponentInChildren<SimpleRewardItemIcon>()->SetIcon(eType, nItemIndex, nAmount);
    Fly(icon, vStartPos, target, std::move(pAction));
    _rootScrollView->SetEnabled(true);
}

void ShopManage::ItemPurchaseAnimation(Vec3 vStartPos, int nItemIndex, int nAmount, Action onComplete) {
    Node& icon = m_pPrefab_RewardItem.Instantiate(GetNode());
    icon.GetComponentInChildren<SimpleRewardItemIcon>()->SetIcon(RewardType::Item, nItemIndex, nAmount);
    // An index that the item metadata does not know has no target either and takes the same way to
    // the origin.
    Fly(icon, vStartPos, Metadata::IngameItem.GetInfo(nItemIndex) ? m_vInGamePos : nullptr, std::move(onComplete));
}

Ref<Node> ShopManage::FlightTargetOf(RewardType eType) const {
    switch (eType) {
        case RewardType::Jewel: return m_vJewelPos;
        case RewardType::Energy: return m_vEnergyPos;
        case RewardType::Item: return m_vInGamePos;
        default: return nullptr;
    }
}

// Both kinds of purchase end up here. The icon crosses at an even speed in one second, whatever
// the distance, and the board button is shown meanwhile.
void ShopManage::Fly(Node& icon, Vec3 start, Ref<Node> target, Action onLanded) {
    m_pBottomUI->SetActive(true);
    TweenMove(icon.SetPosition(start), target ? target->Position() : Vec3(0), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<ShopManage>(this), flying = Ref<Node>(icon), onLanded = std::move(onLanded)] {
            // The icon is removed and the button hidden before the callback, so whatever the
            // callback opens or starts finds the flight cleared away. An empty callback is the
            // default, hence the test.
            self->OnItemPurchaseAnimationDone(flying);
            if (onLanded) onLanded();
        });
}

void ShopManage::OnItemPurchaseAnimationDone(Ref<Node> pOb) {
    m_pBottomUI->SetActive(false);
    pOb->Destroy();
}

}  // namespace game
