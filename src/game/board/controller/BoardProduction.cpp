// Everything that puts a new item on the board: generators, self-producers, disposables, chests and the reward stack.
#include "game/board/BoardContext.h"
#include "game/core/Lookup.h"

namespace game {

using namespace board_context;

namespace {

void OfferEnergy() {
    User().IsTutorialDone(TutorialType::Energy) ? Popups().OnCreateEnergyChargePopup()
                                                : Popups().ForceOpenEnergyPopup();
}

// Either kind of charge is enough: the extra ones or the generator's own clicks.
bool HasCharge(const Item& generator) {
    return generator.SlotData()->ExtraRechargeCount > 0 || generator.GetRechargeClickCount() > 0;
}

// The generator has to be listed, and the records must still have a fixed item due for it.
bool IsInOpeningSequence(int generatorIndex) {
    return ListContains(GameDefine::mainboard_init_generator_prefix_idxes, generatorIndex) &&
           Records().ShouldGenerateFixedItem(generatorIndex);
}

void ToastIfAnotherChestOpens(const Slot& chest) {
    const int opening = Records().GetIsAlreadyChestOpenProcessIndex();
    // A chest that is itself the one opening gives no message when tapped.
    if (opening != -1 && opening != chest.SlotIndex())
        Popups().OnCreateToastMessage("toast_message_already_unlock_chest_exist");
}

}  // namespace

// The record has to come first, because the view is built from it.
void BoardManage::PlaceNewItem(int itemIndex, Vec3 from, Slot& target) {
    Records().CreateSlotData_byCreateItem(target.SlotIndex(), itemIndex);
    FlyItemInto(from, target);
}

// Takes the item index from the target's record, which must already exist. Bubbles and splits call
// this directly because they make their records in their own way.
void BoardManage::FlyItemInto(Vec3 from, Slot& target) {
    const Ref<Item> item = Pool().GetItemObject(target.GetNode(), false)->GetComponent<Item>();
    item->Init(target.Record()->ItemIndex, target.SlotIndex());
    item->NewSetCreatedMoving(from, target.Position(), target.GetNode());
}

// Refuses in a fixed order: energy, then space, then charges. Nothing is spent before Generate, so
// a refused tap costs nothing.
void BoardManage::OnCreateItem_FromRecharge(Ref<Slot> cell) {
    if (!User().CanUseEnergy()) return OfferEnergy();
    const Ref<Slot> free = FindEmptyItemSlot(cell->SlotIndex());
    if (!free) {
        ToastFullBoard();
        return PlaySound("generator_fail");
    }
    OnPlaySound_Create();
    ClearMergeSoundData();
    // With nothing left the success sound is followed by the failure, for a starting generator too.
    const Ref<Item> generator = cell->FindChildItem();
    if (!HasCharge(*generator)) return PlaySound("generator_fail");
    if (IsInOpeningSequence(cell->Record()->ItemIndex)) return CreateFixedItem(cell, free);
    Generate(*cell, *free, generator->GetRechargeRandomItem());
}

void BoardManage::CreateFixedItem(Ref<Slot> afterSlot, Ref<Slot> emptySlot) {
    // Tested here as well, so that a direct call on a generator without charges neither advances
    // the fixed sequence nor creates an item.
    if (!HasCharge(*afterSlot->FindChildItem())) return;
    const int generatorIndex = afterSlot->Record()->ItemIndex;
    // The item is read before the count goes up, because the count marks this step of the sequence
    // as used.
    const int itemIndex = Records().GetCreateFixedItemIndex(generatorIndex);
    Records().AddFixedGenerateCount(generatorIndex);
    Generate(*afterSlot, *emptySlot, itemIndex);
}

// Common end of the random and the fixed path; the caller has already checked the charge and found
// the target. An extra charge uses no energy and starts no cooldown.
void BoardManage::Generate(Slot& generator, Slot& target, int itemIndex) {
    const Ref<Item> item = generator.FindChildItem();
    // Decided before the click is counted off, so that the choice rests on the charges the tap
    // found.
    const bool isExtraCharge = generator.Record()->ExtraRechargeCount > 0;
    item->SetRechargeClickCountMinus();
    if (isExtraCharge) {
        item->SetItemDetailUI();
    } else {
        User().UseEnergy();
        Records().SetRechargeItemCoolTime(generator.SlotIndex());
    }
    PlaceNewItem(itemIndex, generator.Position(), target);
    CompleteTutorial_Generate(generator.Record()->RechargeIndex, itemIndex);
    CheckTutorial_Generate(itemIndex);
}

void BoardManage::OnPlaySound_Create() {
    PlaySound("generator_success");
}

// The cell at nAfterSlotIndex must hold a settled item, which draws the product, and pEmptySlot
// must not be null. Without a recharge row nothing happens.
void BoardManage::OnCreateItem_FromSelfRecharge(Shared<SlotDataItem> pData, int nAfterSlotIndex, Ref<Slot> pEmptySlot) {
    if (!Metadata::IngameItemRecharge.GetInfo(pData->SelfRechargeIndex)) return;
    const Ref<Slot> cell = GetSlotObject_bySlotIndex(nAfterSlotIndex);
    PlaceNewItem(cell->FindChildItem()->GetSelfRechargeRandomItem(), cell->Position(), *pEmptySlot);
    Records().RefreshCookerQuestDatas();
    Panels().UpdateQuestList();
}

// Leaves the cell free, and its callers rely on that when they put a new item into the same cell
// straight away.
void BoardManage::BreakItem(Slot& cell) {
    cell.RemoveItem();
    Center(Pool().GetDestroyEffect(cell.GetNode()));
    ClearSelection();
}

// Works out the outcome and the target cell before anything is spent, so a full board costs
// neither a use nor energy.
void BoardManage::OnCreateItem_Dispose(Ref<Slot> cell) {
    if (!User().CanUseEnergy()) return Popups().OnCreateToastMessage("toast_message_not_enough_energy");
    const Ref<Item> item = cell->FindChildItem();
    // The count still includes this tap: with 2 left the item survives, with 1 left this is its
    // last use.
    const bool isLastUse = item->GetDisposeClickCount() < 2;
    const int leftBehind = item->GetDisposeInfo()->DestroyNextIndex;
    Ref<Slot> target = FindEmptyItemSlot(cell->SlotIndex());
    // On a full board the product may take the item's own cell, but only if the item breaks and
    // leaves nothing behind there.
    if (!target && isLastUse && leftBehind == -1) target = cell;
    if (!target) return ToastFullBoard();

    // Drawn while the item still exists, because BreakItem may remove it below.
    const int product = item->GetDisposeRandomItem();
    item->SetDisposeClickCountMinus();
    User().UseEnergy();
    if (isLastUse) BreakItem(*cell);
    if (isLastUse && leftBehind != -1) {
        Records().CreateSlotData_byCreateItem(cell->SlotIndex(), leftBehind);
        cell->Init(cell->SlotIndex(), leftBehind, false, false);
    }
    PlaceNewItem(product, cell->Position(), *target);
}

// Only one chest may be opening at a time. A chest that is open, or whose timer is already set, is
// refused too; a negative ChestOpenTimeTicks means no timer.
bool BoardManage::TryStartChest(Slot& cell) {
    const Shared<SlotDataItem> chest = cell.Record();
    if (chest->ChestOpened || chest->ChestOpenTimeTicks >= 0 || Records().GetIsAlreadyChestOpenProcessIndex() != -1)
        return false;
    const int seconds = Metadata::IngameItemChest.GetInfo(chest->ChestIndex)->openned_time;
    // Stores the moment the chest will open, not the time left, so nothing has to count down in
    // the record.
    Records().ChangeChestTimeInfo_bySlot(cell.SlotIndex(), DateTime::Now().AddSeconds(seconds).Ticks());
    if (const Ref<Item> item = cell.FindOwnedItem()) item->SetItemDetailUI();
    return true;
}

void BoardManage::Open_Chest(Ref<Slot> pChestSlot) {
    if (pChestSlot->Record()->ChestIndex == -1) return;
    // Saves only when a timer was really started. A refusal shows a message only if some other
    // chest is opening.
    TryStartChest(*pChestSlot) ? Records().SaveData() : ToastIfAnotherChestOpens(*pChestSlot);
}

// A tap on a closed chest tries to start its timer. On an open one it takes out one item, and the
// last item is allowed even on a full board.
void BoardManage::OnClick_Chest(Ref<Slot> cell) {
    if (!cell->Record()->ChestOpened) return Open_Chest(cell);
    const Ref<Item> chest = cell->FindChildItem();
    const bool isLastItem = chest->GetChestClickCount() < 2;
    const Ref<Slot> free = FindEmptyItemSlot(cell->SlotIndex());
    if (!free && !isLastItem) return ToastFullBoard();

    // Has to happen before BreakItem, since the chest supplies the product.
    const int product = chest->GetChestRandomItem();
    chest->SetChestClickCountMinus();
    if (isLastItem) BreakItem(*cell);
    // Another free cell is preferred. The chest's own cell is used only for the last item on a
    // full board, after BreakItem has emptied it.
    PlaceNewItem(product, cell->Position(), free ? *free : *cell);
}

void BoardManage::CreateItemFromRewardList(int nItemIndex, Vec3 vStartPos, Ref<Slot> pEmptySlot) {
    PlaceNewItem(nItemIndex, vStartPos, *pEmptySlot);
    // Makes the new item the cell's child at once instead of leaving that to the flight, so the
    // quest and tutorial checks below already find it there.
    pEmptySlot->SetChildItem(pEmptySlot->FindOwnedItem()->GetNode());
    Records().RefreshCookerQuestDatas();
    CheckTutorial_OnCheckAction();
}

// Creates only a view that flies to the quest. No slot record is made or changed here, so the item
// never takes up a cell.
void BoardManage::CreateItemFromInventoryToQuest(int nQuestIndex, int nItemIndex, Ref<Node> pTargetObject) {
    const Ref<Item> item = Pool().GetItemObject(Scene().TopLayer_ForQuest, false)->GetComponent<Item>();
    item->Init_ForQuest(nItemIndex);
    item->SetItemImageCenterPosition_Bazier_ForQuest(Scene().InventoryButtonPanel->Position(),
                                                     pTargetObject->Position(), nQuestIndex);
    item->FollowTarget(pTargetObject);
}

}  // namespace game
