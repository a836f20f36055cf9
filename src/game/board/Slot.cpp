/*
 * Keeps one cell's look, flags and item view in step with its saved record. Init sets the flags
 * and the look and makes a view if the cell is open; unlocking and unboxing run it again and then
 * save the new flags. A resting view is held in _item and one in flight in _incomingItem.
 * FindOwnedItem looks at both and ReleaseItem clears both, so code that asks about occupancy or
 * removal goes through them.
 */
#include "game/board/Slot.h"

#include "game/board/BoardContext.h"
#include "game/core/EventDelegateManager.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {

using namespace board_context;

void Slot::Awake() {
    EventDelegateManager::Instance()->OnInventoryActive.Add(this, &Slot::PlayStorageEffect);
}

void Slot::Init(int nSlotIndex, int nItemIndex, bool IsLock, bool IsBox) {
    _slotIndex = nSlotIndex;
    _isLock = IsLock;
    _isBox = IsBox;
    m_pSlotImage->ChangeState(Look());
    // A locked or boxed cell gets no view, although its record may hold an item. An index without
    // item data leaves the cell empty.
    if (IsSlotMovable() && Metadata::IngameItem.GetInfo(nItemIndex)) MakeItemView(nItemIndex);
}

// The lock hides the box. Box 3 gives Index_3, while a value outside 0 to 4, such as 7, falls back
// to Index_0.
eStateList Slot::Look() const {
    constexpr int kLastBoxLook = 4;
    if (_isLock) return eStateList::Index_5;
    const int box = _isBox ? GameDefine::mainboard_init_boxes.at(_slotIndex) : 0;
    return eStateList{static_cast<int>(eStateList::Index_0) + (box >= 0 && box <= kLastBoxLook ? box : 0)};
}

void Slot::MakeItemView(int itemIndex) {
    SetChildItem(Pool().GetItemObject(GetNode(), false));
    _item->Init(itemIndex, _slotIndex);
}

Shared<SlotDataItem> Slot::Record() const {
    return Records().GetSlotData_byKey(_slotIndex);
}

eStateList Slot::GetSlotState() const {
    return m_pSlotImage->GetCurrentState();
}

Ref<Item> Slot::FindChildItem() {
    // The remembered view is trusted while it has its slot data, even if it hangs on another
    // layer. Otherwise the cell's node is searched by the name that item clones carry.
    if (_item && _item->SlotData()) return _item;
    const Ref<Node> view = GetNode().Find("Item(Clone)");
    _item = view ? view->GetComponent<Item>() : nullptr;
    return _item;
}

Ref<Item> Slot::FindOwnedItem() {
    const Ref<Item> resting = FindChildItem();
    return resting ? resting : _incomingItem;
}

void Slot::SetChildItem(Ref<Node> itemObject) {
    _item = itemObject->GetComponent<Item>();
}

Ref<Item> Slot::ReleaseItem() {
    const Ref<Item> item = FindOwnedItem();
    _item = _incomingItem = nullptr;
    m_IsProcess = false;
    return item;
}

void Slot::RemoveItemView() {
    if (const Ref<Item> item = ReleaseItem()) item->DeleteItemObject();
}

void Slot::RemoveItem() {
    Records().DeleteSlotData_byKey(_slotIndex);
    RemoveItemView();
}

void Slot::SetIncomingItem(Ref<Item> item) {
    // Read before the move on the next line, which may leave the parameter empty.
    m_IsProcess = static_cast<bool>(item);
    _incomingItem = std::move(item);
}

bool Slot::IsItemMovable() {
    const Ref<Item> item = FindChildItem();
    return item ? item->IsMovable() : IsSlotMovable();
}

bool Slot::IsFree() {
    // The record is checked as well as the view, so an item that is saved but not shown still
    // keeps the cell taken.
    return IsSlotMovable() && !m_IsProcess && !FindOwnedItem() && Record()->IsEmpty();
}

bool Slot::IsBusy() {
    const Ref<Item> item = FindOwnedItem();
    return m_IsProcess || (item && item->GetProcess());
}

void Slot::SetLockFalse() {
    if (!_isLock) return;
    // The box flag comes from the record, so a cell with a box goes from the lock look to the box
    // look and still shows no item. Init has updated _isBox by the time it is saved below.
    Init(_slotIndex, Record()->ItemIndex, false, Record()->IsBox);
    Records().SetSlotStateInfo_bySlot(_slotIndex, false, _isBox);
}

void Slot::SetBoxFalse() {
    if (!_isBox || _isLock) return;
    // Makes the item's view, which the next line looks for: the effect plays only if something was
    // in the box.
    Init(_slotIndex, Record()->ItemIndex, false, false);
    if (FindChildItem()) Center(Pool().GetBoxDestroyEffect(GetNode()));
    // Also without an item: a blank record travels with moves, and would carry the box to another cell.
    Records().SetSlotStateInfo_bySlot(_slotIndex, false, false);
}

void Slot::SetItemTopLayer() {
    if (const Ref<Item> item = FindChildItem()) item->SetItemTopLayer();
}

void Slot::SetItemBoardLayer(Ref<Node> parent) {
    if (const Ref<Item> item = FindChildItem()) item->SetItemBoardLayer(std::move(parent));
}

void Slot::SetItemPosition(Vec3 position) {
    if (const Ref<Item> item = FindChildItem()) item->SetItemPosition(position);
}

void Slot::SnapItemBack() {
    const Ref<Item> item = FindChildItem();
    if (!item) return;
    m_IsProcess = true;
    item->SetItemBoardLayer(GetNode());
    item->SnapToCenterForSwap();
}

void Slot::PlayStorageEffect(bool active) {
    // The flag is cleared only when active is true, so hiding the inventory does not use up a
    // waiting effect.
    if (active && std::exchange(_shouldShowStorageEffect, false)) Center(Pool().GetStorageEffect(GetNode()));
}

}  // namespace game
