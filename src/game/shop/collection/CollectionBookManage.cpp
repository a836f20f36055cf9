/*
 * Builds the five tabs, measures where each block lies and scrolls from gift to gift. Init has to
 * finish its layout routine first: the block offsets exist only after it, and m_IsInit holds
 * automatic scrolling back until then. After that CheckScrollViewPosition picks a block,
 * SetScrollViewPosition notes start and target a frame later, and Update moves the list. A drag by
 * the player suspends this until a tab change or the next showing. While a reward flies,
 * m_IsAnimationProcess locks the tabs, and the routines that hide the strips release it.
 */
#include "game/shop/collection/CollectionBookManage.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/core/Helper.h"
#include "game/data/Metadata.h"
#include "game/shop/collection/CollectionBookItemSetManage.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/rewards/TopPart.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

constexpr int kTabs = 5;
// Longer than the one second an icon flies, so the strip is still there when the icon arrives.
constexpr double kStripSeconds = 1.5;
constexpr float kScrollSeconds = 0.5f;
/// In logical pixels.
constexpr float kArrivalDistance = 0.05f;
/// As a fraction of the list.
constexpr float kEdgeMargin = 0.005f;

// Tabs count from 0 and the types from 1, so tab 0 is type 1.
CollectionTabType TypeOf(int tab) {
    return static_cast<CollectionTabType>(tab + 1);
}

bool HasGift(int tab) {
    return Metadata::IngameItemCollection.IsRedDotOn_byCategory(TypeOf(tab));
}

}  // namespace

void CollectionBookManage::SetCoveringGame(bool isCovering) {
    const auto context = DataStack_InGame::Current();
    if (!context) return;
    context->BlockCameraMove = isCovering;
    context->SetFullSizePopup(isCovering);
}

ScrollRect& CollectionBookManage::List(int tab) const {
    return *m_pTabScrollView.at(tab)->GetComponent<ScrollRect>();
}

void CollectionBookManage::Init() {
    m_pObject_Quit->GetComponent<Button>()->onClick.Set(this, &CollectionBookManage::OnButton_Quit);
    for (int tab = 0; tab < kTabs; ++tab) {
        m_pObject_CategoryList.at(tab)->GetComponent<Button>()->onClick.Set(this,
                                                                            [this, tab] { OnButton_ChangeIndex(tab); });
        AddBlocks(tab);
    }
    StartRoutine(LayOutTabs());
}

void CollectionBookManage::AddBlocks(int tab) {
    Node& content = *List(tab).content;
    // Blocks are kept twice: by tab and category for scrolling, and in one flat list for
    // refreshing or resetting them all.
    auto& blocks = m_pItemSetGameObject_byCollectionTabType[TypeOf(tab)];
    for (const auto& [category, items] : Metadata::IngameItemCollection.GetItemInfoList_byCollectionTab(TypeOf(tab))) {
        const auto block = m_pObject_Collection_ItemSet.Instantiate<CollectionBookItemSetManage>(content);
        block->GetNode().SetName(category);
        block->Init(category, items, *this);
        m_pCollectionBookItemSetManageList.push_back(block);
        blocks.Set(category, block);
    }
    Helper::RefreshContentSize(*content.GetComponent<ContentSizeFitter>()).Forget();
}

Task<> CollectionBookManage::LayOutTabs() {
    co_await EndOfFrame();
    for (int tab = 0; tab < kTabs; ++tab) {
        // Only the chosen tab is active, so each one gets a turn and a frame to be laid out before
        // its blocks are measured.
        OnButton_ChangeIndex(tab);
        co_await EndOfFrame();
    }
    OnButton_ChangeIndex(0);
    for (const auto& fade : m_pObject_TopBlurList) fade->SetActive(false);
    for (const auto& fade : m_pObject_BottomBlurList) fade->SetActive(true);
    // Must come after every tab has had its frame and before m_IsInit is set, because
    // CheckScrollViewPosition then looks the offsets up and expects to find them.
    RecordBlockOffsets();
    m_IsInit = true;
    GetNode().SetActive(false);
}

void CollectionBookManage::RecordBlockOffsets() {
    // The first tab's spacing serves for all, so the tabs' layouts must agree on it.
    const float spacing = List(0).content->GetComponent<VerticalLayoutGroup>()->Spacing();
    for (const auto& [type, blocks] : m_pItemSetGameObject_byCollectionTabType) {
        // Adds up heights in the order of the map, which must match the order on screen. With a
        // spacing of 20, blocks 300 and 200 high put the first three offsets at 0, 320 and 540.
        for (float offset = 0; const auto& [category, block] : blocks) {
            m_pItemSetPosition_byCollectionTabType[type].Set(category, offset);
            offset += block->GetNode().Size().y + spacing;
        }
    }
}

void CollectionBookManage::UpdateItem() {
    m_IsUserDrag = false;
    // Opens the first tab that has a gift; without one, the tab last shown stays.
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!HasGift(tab)) continue;
        OnButton_ChangeIndex(tab);
        break;
    }
    for (const auto& block : m_pCollectionBookItemSetManageList) block->UpdateItem();
    // Needed even after a tab change above, since without a gift none took place and the red dots
    // would stay old.
    CheckScrollViewPosition();
}

void CollectionBookManage::OnButton_ChangeIndex(int tab) {
    if (m_IsAnimationProcess) return;
    m_nCurrentIndex = tab;
    m_pObject_Category->GetComponent<UI_State_Group>()->ChangeState(IndexState(tab));
    for (int i = 0; i < kTabs; ++i) m_pTabScrollView.at(i)->SetActive(i == tab);
    // 1 is the top of the list and 0 the bottom.
    List(tab).SetVerticalNormalizedPosition(1);
    m_IsUserDrag = false;
    // A scroll that is under way belongs to the tab that was left.
    m_IsChangeScrollArea = false;
    if (!m_IsInit) return;
    // Puts the lists back at offset 0, so that the search below starts from the first block.
    for (int i = 0; i < kTabs; ++i) List(i).content->SetAnchoredPosition({0, 0});
    CheckScrollViewPosition();
}

void CollectionBookManage::RefreshRedDots() {
    for (int tab = 0; tab < kTabs; ++tab) m_pRedDotList.at(tab)->SetActive(HasGift(tab));
}

void CollectionBookManage::CheckScrollViewPosition() {
    RefreshRedDots();
    if (m_IsUserDrag || !m_IsInit) return;
    const CollectionTabType type = TypeOf(m_nCurrentIndex);
    // The small allowance keeps a block that lies exactly at the top edge in the search: scrolled
    // to 320, the limit is 319.95 and an offset of 320 still passes.
    const float scrolled = List(m_nCurrentIndex).content->AnchoredPosition().y - kArrivalDistance;
    // The first match in list order wins. Gifts above the view are passed over, and with none left
    // the list stays where it is.
    for (const auto& [category, block] : m_pItemSetGameObject_byCollectionTabType.at(type)) {
        if (block->HasGift() && m_pItemSetPosition_byCollectionTabType.at(type).At(category) >= scrolled)
            return SetScrollViewPosition(type, category).Forget();
    }
}

// Takes the category by value, because the routine goes on after the caller's loop and its
// references are gone.
Task<> CollectionBookManage::SetScrollViewPosition(CollectionTabType type, std::string category) {
    co_await NextFrame();
    // The player may have changed tabs during the frame's wait; the offset would then belong to
    // another list.
    if (type != TypeOf(m_nCurrentIndex)) co_return;
    const Node& content = *List(m_nCurrentIndex).content;
    m_fTimer = 0;
    m_vStartPosition = content.AnchoredPosition();
    m_vTargetPosition = {0, std::min(m_pItemSetPosition_byCollectionTabType.at(type).At(category), content.Size().y)};
    m_IsChangeScrollArea = true;
}

void CollectionBookManage::Update() {
    RefreshFades(m_nCurrentIndex);
    if (m_IsChangeScrollArea && !m_IsUserDrag) AdvanceScroll();
}

void CollectionBookManage::RefreshFades(int tab) {
    // At the very top only the lower fade shows, at the very bottom only the upper one; the margin
    // absorbs small rounding near the ends.
    const float position = List(tab).VerticalNormalizedPosition();
    m_pObject_BottomBlurList.at(tab)->SetActive(position > kEdgeMargin);
    m_pObject_TopBlurList.at(tab)->SetActive(position < 1 - kEdgeMargin);
}

void CollectionBookManage::AdvanceScroll() {
    // Counts the share of the way, not seconds: with a scroll of 0.5 s, a frame of 0.1 s adds 0.2.
    m_fTimer += static_cast<float>(Time::DeltaTime()) / kScrollSeconds;
    // The cap at 1 makes a long last frame land on the target, which ends the scroll below.
    const Vec2 position = glm::mix(m_vStartPosition, m_vTargetPosition, std::min(m_fTimer, 1.0f));
    List(m_nCurrentIndex).content->SetAnchoredPosition(position);
    if (glm::distance(position, m_vTargetPosition) <= kArrivalDistance) m_IsChangeScrollArea = false;
}

void CollectionBookManage::ShowWallet() {
    m_pObject_TopUI->GetComponent<TopPart>()->SetCurrenyText();
}

void CollectionBookManage::ShowTopUI() {
    m_pObject_TopUI->SetActive(true);
    // Stops the earlier countdown, which would otherwise hide the strip too soon after a second
    // claim.
    m_pTopCoroutine.Stop();
    m_pTopCoroutine = StartRoutine(HideStripLater(m_pObject_TopUI));
}

void CollectionBookManage::ShowBottomUI() {
    m_pObject_BottomUI->SetActive(true);
    m_pBottomCoroutine.Stop();
    m_pBottomCoroutine = StartRoutine(HideStripLater(m_pObject_BottomUI));
}

Task<> CollectionBookManage::HideStripLater(Ref<Node> strip) {
    co_await Delay(kStripSeconds);
    strip->SetActive(false);
    // Hide the strip first, or it would count itself as showing. If the other strip is still up,
    // the tabs stay locked until that one's own routine gets here.
    m_IsAnimationProcess = m_pObject_TopUI->ActiveSelf() || m_pObject_BottomUI->ActiveSelf();
}

void CollectionBookManage::OnButton_Quit() {
    CommonUIHelper::Instance()->OnDeActiveCollectionBook();
    for (int tab = 0; tab < kTabs; ++tab) List(tab).SetVerticalNormalizedPosition(1);
    // Ends flights that are still running and enables the buttons again, so no cell is left
    // disabled for the next showing.
    for (const auto& block : m_pCollectionBookItemSetManageList) block->AllTimerReset();
    // Released by hand, so the tabs are free at once and not only when a strip's delay has passed.
    m_IsAnimationProcess = m_IsChangeScrollArea = false;
    m_pObject_TopUI->SetActive(false);
    m_pObject_BottomUI->SetActive(false);
}

}  // namespace game
