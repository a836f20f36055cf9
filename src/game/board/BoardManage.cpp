/*
 * Sets the board up, shows and hides it, looks up cells and items, and takes in each tap or drop.
 * OnInit fills the cell tables, loads the cells from the saved records, and raises the init flag
 * last. The lookups then work on that table, and they return null where no cell or item fits.
 * OnCheckUserAction passes the input to the click or merge code first and then brings colours,
 * tutorial, saved data and hints in line with the result.
 */
#include "game/board/BoardManage.h"

#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/BoardContext.h"
#include "game/board/BottomLayerManage.h"
#include "game/core/EventDelegateManager.h"
#include "game/orders/Quest_QuestManage.h"
#include "game/ui/hud/UI_TopManage.h"

namespace game {

using namespace board_context;

namespace {

void SetShown(CanvasGroup& group, bool isShown) {
    // A fade still running on the group would go on changing the alpha set below.
    KillTweens(group);
    group.SetAlpha(isShown ? 1 : 0);
    group.SetInteractable(isShown);
    group.SetBlocksRaycasts(isShown);
}

}  // namespace

void BoardManage::Start() {
    Scene().BoardManage = this;
    SetActiveBoardBlock(false);
    EventDelegateManager::Instance()->OnPopupAllClosed.Add(this, &BoardManage::RefreshIngameHint);
}

Task<> BoardManage::OnInit(Ref<BottomLayerManage> bottomLayer) {
    co_await NextFrame();
    InitHintTimer();
    for (int index = 0; index < GetNode().ChildCount(); ++index) {
        // The child's position is the slot index, so the bottom layer must keep its images in the
        // same order as the cells.
        _slotTable[index] = GetNode().Child(index).GetComponent<Slot>();
        _backgroundSlotTable[index] = bottomLayer->GetNode().Child(index).GetComponent<Image>();
    }
    // A second loop, so that the table is complete before the first cell's Init runs.
    for (const auto& [index, cell] : _slotTable) {
        cell->Init(index, Records().GetItemIndex_byKey(index), Records().IsLock_byKey(index),
                   Records().IsBox_byKey(index));
    }
    CalculateBoardLockMark();
    UpdateBoardLockInfo();
    Records().RefreshCookerQuestDatas();
    CheckCooker2();
    m_IsInit = true;
}

void BoardManage::OpenBoard() {
    SetShown(*_canvasGroup, true);
    if (!CheckTutorial_Merge()) {
        Scene().QuestManage->CheckOnOpenBoard();
        CheckTutorial_Other();
    }
    RefreshIngameHint();
}

void BoardManage::CloseBoard() {
    SetShown(*_canvasGroup, false);
    for (const auto& [index, cell] : _slotTable) cell->SetProcess(false);
    StopAllHintTimer();
    if (Scene().TopManage) Scene().TopManage->ActiveCookBoostUI(false);
}

void BoardManage::SetActiveBoardBlock(bool active) {
    if (m_pBoardBlock) m_pBoardBlock->SetActive(active);
}

Ref<Slot> BoardManage::GetSlotObject_bySlotIndex(int slotIndex) const {
    const auto found = _slotTable.find(slotIndex);
    return found == _slotTable.end() ? nullptr : found->second;
}

Ref<Item> BoardManage::FindItem(int slotIndex) const {
    const Ref<Slot> cell = GetSlotObject_bySlotIndex(slotIndex);
    return cell ? cell->FindChildItem() : nullptr;
}

std::vector<Ref<Item>> BoardManage::RestingItems() const {
    std::vector<Ref<Item>> items;
    for (const auto& [index, cell] : _slotTable) {
        if (const Ref<Item> item = cell->FindChildItem()) items.push_back(item);
    }
    return items;
}

// Self-producers ask every frame, and on a full board the whole table would be searched each time: this looks only
// at the square around the cell, in the order of the cells' indices.
Ref<Slot> BoardManage::FindFreeCellWithin(int slotIndex, int radius) const {
    // The square is cut off at the board's edges: radius 1 around a corner covers 2 by 2 cells.
    // The centre is tested as well, so a free centre can be the answer.
    const glm::ivec2 center = Helper::GetSlotXY(slotIndex);
    const int left = std::max(0, center.x - radius), right = std::min(Helper::kBoardColumns - 1, center.x + radius);
    const int lastRow = std::min(Helper::kBoardRows - 1, center.y + radius);
    for (int y = std::max(0, center.y - radius); y <= lastRow; ++y) {
        for (int x = left; x <= right; ++x) {
            const auto found = _slotTable.find(Helper::GetSlotIndex(x, y));
            if (found != _slotTable.end() && found->second->IsFree()) return found->second;
        }
    }
    return nullptr;
}

Ref<Slot> BoardManage::FindEmptyItemSlot(int nSlotIndex) const {
    // Each pass scans the inner cells again, but the smaller radius found none of them free, so a
    // hit lies on the new ring. Radius 0 is left out, as the first pass includes the centre.
    for (int radius = 1; radius < GameDefine::Board_Max_Y; ++radius) {
        if (const Ref<Slot> cell = FindFreeCellWithin(nSlotIndex, radius)) return cell;
    }
    return nullptr;
}

Ref<Slot> BoardManage::FindEmptyItemSlot_Neighbor(int nSlotIndex) const {
    return FindFreeCellWithin(nSlotIndex, 1);
}

Ref<Slot> BoardManage::FindAnyEmptyItemSlot() const {
    // Here the saved record picks the cell; an index that is not in the table gives null.
    return GetSlotObject_bySlotIndex(Records().FindEmptySlotIndex());
}

void BoardManage::OnCheckUserAction(bool IsDrag, Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) {
    if (!IsDrag) {
        CheckClick(pAfterSlot);
        // Written after the click, so CheckClick starts out with the earlier selection still in
        // place.
        Scene().CurrentSelecSlotIndex = pAfterSlot->SlotIndex();
    } else if (pBeforeSlot->IsSlotMovable() && pBeforeSlot->FindChildItem() && pBeforeSlot->IsItemMovable()) {
        // Reached only when the source cell holds an item and both the cell and the item may move.
        // Otherwise the drop moves nothing, and _currentSlot stays as it was.
        CheckMerge(pBeforeSlot, pAfterSlot);
        _currentSlot = pAfterSlot;
    }
    // This part runs after a refused drop too. It has to follow the click or merge, so that the
    // colours and the saved data reflect the new state of the board.
    SetAllSlotColor();
    Popups().OnUpdateTutorialUserAction();
    Records().SaveData();
    RefreshIngameHint();
    CheckTutorial_OnCheckAction();
}

}  // namespace game
