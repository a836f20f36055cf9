// The six things that a special item can do to the item it is dropped on.
#include "game/board/BoardContext.h"
#include "game/board/rules/ItemRules.h"
#include "game/player/Arithmetic.h"

namespace game {

using namespace board_context;

namespace {

// An item can have both kinds of timer, so both are tested and either one is enough for success. A
// cooldown of -1 is not running and is left alone. False tells the caller to keep the special
// item.
bool TrySkipRecharge(SlotDataItem& target, int seconds) {
    const bool isGeneratorResting = target.RechargeIndex != -1 && target.RechargeCooltimeTicks != -1;
    const bool isProducerResting = target.SelfRechargeIndex != -1 && target.SelfRechargeCooltimeTicks != -1;
    if (isGeneratorResting) {
        MoveEarlier(target.RechargeCooltimeTicks, seconds);
        MoveEarlier(target.LastRechargeTimeTicks, seconds);
    }
    if (isProducerResting) {
        MoveEarlier(target.SelfRechargeCooltimeTicks, seconds);
        target.LastSelfRechargeTimeTicks = target.SelfRechargeCooltimeTicks;
    }
    return isGeneratorResting || isProducerResting;
}

// A generator takes the charges whether or not it is resting. Any other item refuses, and then the
// special item is not spent.
bool TryAddRecharge(SlotDataItem& target, int charges) {
    if (target.RechargeIndex == -1) return false;
    AddSaturating(target.ExtraRechargeCount, charges);
    return true;
}

}  // namespace

// A type outside the special range does nothing at all, whereas an action that is refused turns
// into a swap.
void BoardManage::OnMerge_SpecialItem(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot, MergeType eType) {
    if (eType < MergeType::LevelUp || eType > MergeType::AddRecharge) return;
    if (!TrySpecialAction(*pBeforeSlot, *pAfterSlot, eType)) OnSwap(pBeforeSlot, pAfterSlot);
}

// False makes the caller swap the two items, so every refusal has to come before the special item
// is removed.
bool BoardManage::TrySpecialAction(Slot& special, Slot& target, MergeType type) {
    const auto row = Metadata::IngameItemSpecialMerge.GetInfo(special.Record()->SpecialMergeIndex);
    const Shared<SlotDataItem> record = target.Record();
    if (!row || !Metadata::IngameItemSpecialMerge.CanUseSpecialMerge(row->key, record->ItemIndex)) return false;

    // Serves the three actions that only alter the target's record. The special item is removed
    // after the action has worked, and the target's details are redrawn from the altered record.
    const auto spendIf = [&](bool hasActed) {
        if (!hasActed) return false;
        special.RemoveItem();
        target.FindChildItem()->SetItemDetailUI();
        return true;
    };
    switch (type) {
        case MergeType::LevelUp: return TryLevelUp(special, target);
        case MergeType::Split: return TrySplit(special, target);
        case MergeType::Clone: return Clone(special, target);
        case MergeType::SkipRecharge: return spendIf(TrySkipRecharge(*record, row->merge_action_value));
        case MergeType::SkipCooking: return spendIf(TrySkipCooking(*record, row->merge_action_value));
        case MergeType::AddRecharge: return spendIf(TryAddRecharge(*record, row->merge_action_value));
        default: return false;
    }
}

// The special item stands in for the second item of a merge: RaiseLevel removes it as the source,
// so it is not removed here.
bool BoardManage::TryLevelUp(Slot& special, Slot& target) {
    if (target.Record()->MergeIndex == -1 || RefuseLoadedCooker(*target.Record())) return false;
    RaiseLevel(special, target);
    return true;
}

bool BoardManage::TrySplit(Slot& special, Slot& target) {
    // An index of -1 means that the item cannot be split.
    const int half = target.FindChildItem()->GetSplitItemIndex();
    if (half == -1 || RefuseLoadedCooker(*target.Record())) return false;
    // Searched while the special item still occupies its cell. Without another free cell, the
    // second half goes where the special item was, so a split works on a full board too.
    const Ref<Slot> free = FindEmptyItemSlot(target.SlotIndex());
    Slot& second = free ? *free : special;
    special.RemoveItem();
    // Only the view goes; the record stays for the split below. Both new views are then built from
    // the two records that the split leaves.
    target.RemoveItemView();
    Records().SplitSlotData_byKey(target.SlotIndex(), second.SlotIndex(), half);
    FlyItemInto(target.Position(), second);
    FlyItemInto(target.Position(), target);
    return true;
}

// Needs no free cell, because the special item's own cell can take the copy. Only the item index
// is handed on, so the copy gets a new record and not the target's charges or timers.
bool BoardManage::Clone(Slot& special, Slot& target) {
    const Ref<Slot> free = FindEmptyItemSlot(target.SlotIndex());
    special.RemoveItem();
    PlaceNewItem(target.Record()->ItemIndex, target.Position(), free ? *free : special);
    return true;
}

}  // namespace game
