/*
 * Passes each call on only once the board is set up. ReadyBoard is asked directly or by way of
 * CellAt and ItemAt, and if it has no board the call has no effect or returns a neutral value such
 * as false, -1 or a zero vector. Calls about one cell turn the slot index into a Slot and act on
 * that or on its item; the others go to the board as a whole.
 */
#include "game/board/PlayerBoardListener.h"

#include "game/board/BoardContext.h"

namespace game {

using namespace board_context;

namespace {

// The scene, its board and the finished set-up are tested in this order, as each test needs the
// one before. Board() is used in this code only after this has succeeded.
Ref<BoardManage> ReadyBoard() {
    const Shared<DataStack_InGame> scene = DataStack_InGame::Current();
    return scene && scene->BoardManage && scene->BoardManage->IsInitDone() ? scene->BoardManage : nullptr;
}

Ref<Slot> CellAt(int slotIndex) {
    return ReadyBoard() ? Board().GetSlotObject_bySlotIndex(slotIndex) : nullptr;
}

Ref<Item> ItemAt(int slotIndex) {
    const Ref<Slot> cell = CellAt(slotIndex);
    // A view still flying to the cell counts too, so redrawing, dimming and sending to an order
    // also reach items that have not landed.
    return cell ? cell->FindOwnedItem() : nullptr;
}

}  // namespace

bool PlayerBoardListener::IsBoardReady() {
    return static_cast<bool>(ReadyBoard());
}

bool PlayerBoardListener::HasItemView(int slotIndex) {
    return ReadyBoard() && Board().FindItem(slotIndex);
}

int PlayerBoardListener::FindEmptyItemSlot_Neighbor(int slotIndex) {
    const Ref<Slot> cell = ReadyBoard() ? Board().FindEmptyItemSlot_Neighbor(slotIndex) : nullptr;
    return cell ? cell->SlotIndex() : -1;
}

Vec2 PlayerBoardListener::GetCellCenter(int slotIndex) {
    const Ref<Slot> cell = CellAt(slotIndex);
    return cell ? Vec2(cell->Position()) : Vec2(0);
}

void PlayerBoardListener::ShowItem(int slotIndex, int itemIndex) {
    // Both flags are false, so the cell takes its open look. It must have no view yet, since Init
    // would make a second one.
    if (const Ref<Slot> cell = CellAt(slotIndex)) cell->Init(slotIndex, itemIndex, false, false);
}

void PlayerBoardListener::RemoveItem(int slotIndex) {
    const Ref<Slot> cell = CellAt(slotIndex);
    if (!cell) return;
    cell->RemoveItemView();
    // Otherwise the panel would go on describing an item that is no longer there.
    if (Panels().CurrentSelectedSlot() == slotIndex) Panels().SetNone();
}

void PlayerBoardListener::SnapItemBack(int slotIndex) {
    if (const Ref<Slot> cell = CellAt(slotIndex)) cell->SnapItemBack();
}

void PlayerBoardListener::RedrawItem(int slotIndex) {
    if (const Ref<Item> item = ItemAt(slotIndex))
        item->ChangeItemData_ForDetailUI(Records().GetSlotData_byKey(slotIndex));
}

void PlayerBoardListener::SetItemDim(int slotIndex, bool isDimmed) {
    if (const Ref<Item> item = ItemAt(slotIndex)) item->SetItemDim(isDimmed ? eStateList::Disable : eStateList::Normal);
}

void PlayerBoardListener::SetStorageEffect(int slotIndex) {
    if (const Ref<Slot> cell = CellAt(slotIndex)) cell->SetStorageEffect();
}

void PlayerBoardListener::OnCreateItem_FromSelfRecharge(Shared<SlotDataItem> producer, int slotIndex,
                                                        int freeSlotIndex) {
    if (const Ref<Slot> cell = CellAt(freeSlotIndex)) Board().OnCreateItem_FromSelfRecharge(producer, slotIndex, cell);
}

void PlayerBoardListener::ShowBubbleBurst(int slotIndex) {
    if (const Ref<Slot> cell = CellAt(slotIndex)) Center(Pool().GetBubbleEffect(cell->GetNode()));
}

void PlayerBoardListener::ShowBubbleRemains(int slotIndex, int) {
    if (const Ref<Slot> cell = CellAt(slotIndex)) Board().FlyItemInto(cell->Position(), *cell);
}

// True means that a flight has started. Without a target the view is simply removed and the result
// is false, as it is when there is no view at all.
bool PlayerBoardListener::FlyItemToOrder(int slotIndex, int questIndex, Ref<Node> target) {
    const Ref<Item> item = ItemAt(slotIndex);
    if (!item) return false;
    if (!target) {
        RemoveItem(slotIndex);
        return false;
    }
    // The cell gives up the view before the flight, so it can take another item. Until the next
    // line moves the view to another parent, it is still a child of the cell, and a search by name
    // would claim it again.
    CellAt(slotIndex)->ReleaseItem();
    item->SetItemBoardLayer(Scene().TopLayer_ForQuest);
    item->SetItemImageCenterPosition_Bazier_ForQuest(item->GetNode().Position(), target->Position(), questIndex);
    item->FollowTarget(target);
    return true;
}

bool PlayerBoardListener::CreateItemFromInventoryToQuest(int questIndex, int itemIndex, Ref<Node> target) {
    // False tells the caller that no flight was started.
    if (!ReadyBoard() || !target || !Scene().InventoryButtonPanel) return false;
    Board().CreateItemFromInventoryToQuest(questIndex, itemIndex, target);
    return true;
}

// Dropped, not queued, when the board is not ready; the same holds for the calls below.
void PlayerBoardListener::SetActiveBoardBlock(bool isBlocked) {
    if (ReadyBoard()) Board().SetActiveBoardBlock(isBlocked);
}

void PlayerBoardListener::SetAllSlotColor() {
    if (ReadyBoard()) Board().SetAllSlotColor();
}

void PlayerBoardListener::CheckCooker2() {
    if (ReadyBoard()) Board().CheckCooker2();
}

void PlayerBoardListener::RefreshIngameHint() {
    if (ReadyBoard()) Board().RefreshIngameHint();
}

void PlayerBoardListener::UpdateBoardLockInfo() {
    if (ReadyBoard()) Board().UpdateBoardLockInfo();
}

}  // namespace game
