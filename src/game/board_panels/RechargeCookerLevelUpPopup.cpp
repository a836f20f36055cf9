/*
 * Fills a popup for one item with its name, its picture and a grid of what it yields, and drives
 * the tutorial steps tied to that popup. Init has to come first, since the item index it stores
 * decides which tutorial step applies. OnActive then starts a delayed coroutine that may open a
 * tutorial window, while Update keeps the scroll fades current. The confirm button and the dim
 * area both end in OnButton_Close, which reports the step, may open a following one and hides the
 * popup.
 */
#include "game/board_panels/RechargeCookerLevelUpPopup.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/data/Metadata.h"
#include "game/orders/tutorial/TutorialItems.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using panels::SetKey, panels::User;

constexpr int kColumns = 4, kVisibleRows = 2;
constexpr float kFadeMargin = 0.05f;
/// Until the popup has finished opening.
constexpr double kTutorialDelaySeconds = 0.3;

}  // namespace

void RechargeCookerLevelUpPopup::Init(int nItemIndex) {
    m_nItemIndex = nItemIndex;
    const auto item = Metadata::IngameItem.GetInfo(nItemIndex);
    m_pObject_Confirm->onClick.Set(this, &RechargeCookerLevelUpPopup::OnButton_Close);
    m_pObject_Dim->onClick.Set(this, &RechargeCookerLevelUpPopup::OnButton_Close);

    // The two branches below can both run: an item that creates and also cooks lists its created
    // items first and its dishes after them, and the cooking texts replace the generator texts.
    std::vector<int> products;
    if (item->is_create() || item->is_self_create()) {
        SetKey(*m_pObject_Title, "popup_item_levelup_generator_title");
        SetKey(*m_pObject_CreateItemText, "popup_iteminfo_created_items");
        // When both flags are set, is_create wins and the self-recharge row is not read. Without a
        // row the list stays empty.
        if (const auto row = item->is_create() ? item->CachedRechargeInfo() : item->CachedSelfRechargeInfo())
            products = row->created_items;
    }
    if (item->cooker_idx != -1) {
        SetKey(*m_pObject_Title, "popup_item_levelup_cooker_title");
        SetKey(*m_pObject_CreateItemText, "popup_iteminfo_cook_result_items");
        std::ranges::copy(panels::DishesOf(item->cooker_idx), std::back_inserter(products));
    }
    SetKey(*m_pObject_ConfirmText, "popup_item_levelup_confirm");
    m_pObject_ItemText->SetText(item->Name());
    m_pObject_InGameItemImage->SetSprite(panels::ItemSprite(nItemIndex));
    ShowProducts(products);
}

void RechargeCookerLevelUpPopup::ShowProducts(const std::vector<int>& items) {
    m_nContentCount = static_cast<int>(items.size());
    // The pool of cells only grows. All cells are hidden first and then the first items.size() are
    // set up, so a shorter list after a longer one leaves no old icons behind.
    while (m_pItemObject.size() < items.size())
        m_pItemObject.push_back(m_pPrefab_ItemObject.Instantiate<ItemIconManage>(m_pObject_Content));
    for (const Ref<ItemIconManage>& cell : m_pItemObject) panels::Hide(*cell);
    for (size_t i = 0; i < items.size(); ++i) panels::ShowListedItem(*m_pItemObject.at(i), items.at(i));

    const GridLayoutGroup& grid = *m_pObject_Content->GetComponent<GridLayoutGroup>();
    // With four columns, 4 items get one row and 5 get two. Scrolling is allowed from the ninth
    // item on, when a third row no longer fits.
    const float rows = m_nContentCount > kColumns ? kVisibleRows : 1;
    Node& view = m_pScrollRect->GetNode();
    view.SetSize({view.Size().x, rows * (grid.CellSize().y + grid.Spacing().y)});
    // The rebuild has to come before the scroll position is set, so that the jump to the top (1)
    // works with the new content height.
    Layout::ForceRebuild(m_pContentSizeFitter->GetNode());
    m_pScrollRect->vertical = m_nContentCount > kColumns * kVisibleRows;
    m_pScrollRect->SetVerticalNormalizedPosition(1);
    // Update touches the fades only while vertical scrolling is on, so for a short list this is
    // what keeps them hidden.
    m_pObject_BlurTop->SetActive(false);
    m_pObject_BlurBottom->SetActive(false);
}

void RechargeCookerLevelUpPopup::Update() {
    if (m_pScrollRect->vertical)
        panels::ShowScrollFades(*m_pScrollRect, *m_pObject_BlurTop, *m_pObject_BlurBottom, kFadeMargin);
}

void RechargeCookerLevelUpPopup::OnActive() {
    BaseUI::OnActive();
    panels::PlaySound("new_item_popup_pop");
    StartRoutine(CheckTutorial());
    UIManager::Instance()->DisableRegularHand();
}

void RechargeCookerLevelUpPopup::OnDestroy() {
    if (const Ref<CommonUIHelper> popups = GetNode().GetComponentInParent<CommonUIHelper>())
        popups->OnDestroyIngameItemLevelUpPopup();
}

void RechargeCookerLevelUpPopup::OnButton_Close() {
    CompleteTutorial();
    CheckTutorial_OnClose();
    SetActive(false);
}

bool RechargeCookerLevelUpPopup::IsFirstGeneratorDue() const {
    return m_nItemIndex == TutorialItems::kBasket &&
           User().IsTutorialDue(TutorialType::MergeGenerator1_3, TutorialType::GeneratorInfo1);
}

Task<> RechargeCookerLevelUpPopup::CheckTutorial() {
    co_await Delay(kTutorialDelaySeconds);
    // Both conditions are tested after the wait, because the player can close the popup during it.
    if (IsFirstGeneratorDue() && !IsClosing())
        CommonUIHelper::Instance()->OnCreateTutorialPopup(TutorialType::GeneratorInfo1);
}

void RechargeCookerLevelUpPopup::CompleteTutorial() {
    if (User().IsIngameTutorialAllDone() || !IsFirstGeneratorDue()) return;
    CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::GeneratorInfo1);
}

void RechargeCookerLevelUpPopup::CheckTutorial_OnClose() {
    using enum TutorialType;
    // One unfinished set of tutorials, in-game or cooker, is enough to go on.
    if (User().IsIngameTutorialAllDone() && User().IsCookerTutorialAllDone()) return;
    // A true result ends the method, so closing the popup opens no second step on top of this one.
    if (m_nItemIndex == TutorialItems::kDispenser && panels::OpenIfDue(MergeGenerator2_3, BottomDesc1)) return;
    if (panels::Player().Quest->IsQuestShowing(TutorialItems::kFirstDishOrder)) panels::OpenIfDue(Cooker2, Cooker3);
}

Vec3 RechargeCookerLevelUpPopup::GetConfirmButtonPos() const {
    return m_pObject_Confirm->GetNode().Position();
}

}  // namespace game
