/*
 * Draws the stored items, the free places, the places for sale and the next level-locked place as
 * one sequence of reusable cells, and handles opening, closing and sorting. Awake subscribes to
 * currency events and hides the screen; Init wires the buttons and makes a first drawing. Opening
 * sets the open flag before it redraws, because UpdateInventory hides the screen whenever that
 * flag is off. Picking a sort changes the player's inventory first and the labels here second.
 */
#include "game/board_panels/InventoryManage.h"

#include <fmt/format.h>
#include <array>

#include "engine/ui/Ui.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/PanelSupport.h"
#include "game/core/EventDelegateManager.h"
#include "game/core/assets/AddressableManager.h"
#include "game/core/assets/PrefabPath.h"
#include "game/data/GameDefine.h"
#include "game/data/Metadata.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/scroll/ScrollViewSizeFitter.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using panels::Player, panels::User;

// Inventory1 to Inventory4 count as the inventory's own steps, both ends included. With no active
// tutorial the answer is false, whatever the stored step is.
bool IsTutorialAboutSomethingElse() {
    const Ref<CommonUIHelper> popups = CommonUIHelper::Instance();
    const TutorialType step{popups->GetCurrentTutorialIndex()};
    return popups->IsTutorialActive() && (step < TutorialType::Inventory1 || step > TutorialType::Inventory4);
}

/// The next step points at a cell, which has its place only then.
Task<> ReportOpenedNextFrame(InventoryManage& /*owner*/) {
    co_await NextFrame();
    CommonUIHelper::Instance()->OnCheckTutorialUserAction(TutorialType::Inventory2);
}

}  // namespace

// The enum value is the index, so the keys must stay in the order of InventorySortType: value 3
// gives "inventory_sort_by_level". A value past the last key makes at() throw.
const char* InventoryManage::SortTextKey(InventorySortType sortType) {
    static constexpr std::array kKeys{"inventory_sort_by_quest_condition", "inventory_sort_by_last_stored_time",
                                      "inventory_sort_by_idx", "inventory_sort_by_level",
                                      "inventory_sort_by_sell_gold"};
    return kKeys.at(static_cast<size_t>(sortType));
}

void InventoryManage::Awake() {
    _dataStack = DataStack_InGame::Current();
    _dataStack->InventoryManage = this;
    EventDelegateManager::Instance()->OnRefrechCurrencyEvent.Add(this, &InventoryManage::OnCurrencyChanged);
    _cookBoosterButton->onClick.Set([] { UIManager::Instance()->OpenCookBoosterPopup(); });
    GetNode().SetActive(false);
}

void InventoryManage::OnDestroy() {
    // The subscription made in Awake has to go with the screen, or the event would call a
    // destroyed object. An empty bus is skipped.
    if (const auto bus = EventDelegateManager::Instance()) bus->OnRefrechCurrencyEvent.Remove(this);
}

void InventoryManage::Init() {
    m_pCommonDim->onClick.Set(this, &InventoryManage::CloseInventory);
    m_pCategoryDim->onClick.Set(this, &InventoryManage::OnButton_CloseSortList);
    m_pCategoryButton->onClick.Set(this, &InventoryManage::OnButton_ShowBoardSortList);
    for (int i = 0; i < std::ssize(m_pBoardCategoryButtonList); ++i) {
        m_pBoardCategoryButtonList.at(i)->onClick.Set([this, i] { OnButton_SetBoardSortList(InventorySortType{i}); });
    }
    m_pObject_TopBlur->SetActive(false);
    m_pObject_BottomBlur->SetActive(false);
    // This sets only the label, the state and the closed list; unlike OnButton_SetBoardSortList it
    // leaves the player's inventory unsorted.
    ShowSortType(InventorySortType::QuestTarget);
    CheckInventoryButtonActive();
    OnButton_ChangeTabButton();
    OnCurrencyChanged();
}

void InventoryManage::CheckInventoryButtonActive() {
    m_pInventoryButton->SetActive(panels::HasReachedWave(GameDefine::open_questwave_inventory));
}

void InventoryManage::OnCurrencyChanged() {
    _skipTicket->SetNumber(User().CookBoost());
}

void InventoryManage::OnButton_ChangeTabButton() {
    m_pState_Tab->ChangeState(eStateList::Index_0);
    m_pObject_ItemScroll->SetActive(true);
    UpdateInventory();
}

void InventoryManage::UpdateInventory() {
    // A redraw may come while the screen is closed. It then stays hidden, but the cells and the
    // count text are still brought up to date.
    if (!m_IsInventoryOpen) GetNode().SetActive(false);
    DrawCells();
    const UserData_Inventory& inventory = *Player().Inventory;
    m_pInventoryIconText->SetText(
        fmt::format("{}/{}", inventory.GetItemIndexList().size(), inventory.GetOpenInventorySlotCount()));
    m_pBoardSizeFitter->Init();
}

// Fills the cells from the front: items, free open places, places for sale, then the level lock.
// With 5 items, 8 open places, 3 for sale and a further level, cells 0 to 4 hold items, 5 to 7 are
// free, 8 carries the offer, 9 and 10 have no button and 11 is the lock.
void InventoryManage::DrawCells() {
    using enum InventorySlotType;
    const UserData_Inventory& inventory = *Player().Inventory;
    int drawn = 0;
    for (const Shared<SlotDataItem>& item : inventory.GetItemIndexList())
        CellAt(drawn++).Init(Normal, item->ItemIndex, item->UID);
    while (drawn < inventory.GetOpenInventorySlotCount()) CellAt(drawn++).Init(Normal, -1, "");
    for (int i = 0; i < inventory.GetRemainInventorySlotCount(); ++i)
        CellAt(drawn++).Init(i == 0 ? PurchaseSlot : NoButton, -1, "");
    if (Metadata::Inventory.IsExistNextLevelInfo()) CellAt(drawn++).Init(Lock, -1, "");

    // Cells left over from a longer drawing are hidden and kept for reuse: with 12 cells and 10
    // drawn, cells 10 and 11 disappear.
    m_nCurrentBoardInventorySlotCount = static_cast<int>(_itemIcons.size());
    for (int i = 0; i < m_nCurrentBoardInventorySlotCount; ++i) panels::Show(CellAt(i), i < drawn);
}

// Answers an existing cell, or creates one when the position is exactly one past the last.
// Positions must therefore be asked for in rising order; a larger gap makes at() throw.
ItemIconManage& InventoryManage::CellAt(int position) {
    if (position == std::ssize(_itemIcons)) {
        const Ref<Node> cell =
            AddressableManager::Instance()->InstantiateAsync(PrefabPath::ItemIcon, m_pBoardScrollRect->content);
        _itemIcons.push_back(cell->GetComponent<ItemIconManage>());
    }
    return *_itemIcons.at(position);
}

Ref<Node> InventoryManage::GetFirstSlot() const {
    if (_itemIcons.empty()) return nullptr;
    return _itemIcons.front()->GetNode();
}

void InventoryManage::ShowSortList(bool isShown) {
    m_pObject_CategoryList->SetActive(isShown);
    m_pObject_CategoryDim->SetActive(isShown);
}

void InventoryManage::ShowSortType(InventorySortType sortType) {
    m_eCurrentBoardSortType = sortType;
    ShowSortList(false);
    m_pBoardCategory->ChangeState(IndexState(static_cast<int>(sortType)));
    panels::SetKey(*m_pCategoryButtonText, SortTextKey(sortType));
}

void InventoryManage::OnButton_SetBoardSortList(InventorySortType eSortType) {
    Player().Inventory->SetSortInventory(eSortType);
    ShowSortType(eSortType);
}

void InventoryManage::SetOpen(bool isOpen) {
    _dataStack->IsInventoryOpening = isOpen;
    m_IsInventoryOpen = isOpen;
    GetNode().SetActive(isOpen);
}

void InventoryManage::OpenInventory() {
    if (!panels::HasReachedWave(GameDefine::open_questwave_inventory) || IsTutorialAboutSomethingElse()) return;
    SetOpen(true);
    // The colours of the orders and of the price may have changed since the last drawing.
    UpdateInventory();
    if (User().IsTutorialDue(TutorialType::Inventory1, TutorialType::Inventory2))
        return ReportOpenedNextFrame(*this).Forget();
    panels::OpenIfDue(TutorialType::Inventory2, TutorialType::Inventory3);
    EventDelegateManager::Instance()->InventoryActive(true);
}

void InventoryManage::CloseInventory() {
    // The flag goes off before the sort below, so a redraw that the sort sets off leaves the
    // screen hidden.
    SetOpen(false);
    OnButton_SetBoardSortList(InventorySortType::QuestTarget);
    panels::ReportIfDue(TutorialType::Inventory3, TutorialType::Inventory4);
    if (const Ref<CommonUIHelper> popups = CommonUIHelper::Instance(); popups->IsTutorialActive())
        popups->DisableTutorialPopup();
    EventDelegateManager::Instance()->InventoryActive(false);
}

}  // namespace game
