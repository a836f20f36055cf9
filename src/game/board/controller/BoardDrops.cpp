// What a drop means, and the two everyday kinds: the swap and the merge.
#include "engine/base/Random.h"
#include "game/board/BoardContext.h"
#include "game/board/rules/ItemRules.h"

namespace game {

using namespace board_context;

namespace {

// Lifetime of a bubble. TryMakeBubbleCopy adds it to the current time and stores the resulting
// moment in the record, so no countdown is kept here.
constexpr double kBubbleSeconds = 60;
// The scale that bubble_probability is measured on: a value of 500 gives a bubble in about one
// merge out of twenty.
constexpr int kBubbleOdds = 10000;

// Holds only for a usable cooker that is neither cooking nor done, accepts this ingredient and
// does not hold it yet. The limit is asked with the count already held, before the new ingredient
// is added.
bool TakesIngredient(const SlotDataItem& tool, const SlotDataItem& ingredient) {
    if (tool.CookerIndex == -1 || !tool.IsUsable()) return false;
    if (!Metadata::IngameCooker.IsIngredient_byCookItem(tool.CookerIndex, ingredient.ItemIndex)) return false;
    if (IsCookingOrDone(tool.UID) || Cookers().IsCookerIngredientAlreadyExist(tool.UID, ingredient.ItemIndex))
        return false;
    const auto held = static_cast<int>(Cookers().GetCookerIngredientData_byKey(tool.UID).size());
    return !Metadata::IngameCooker.IsOverLimitIngredientCount(tool.CookerIndex, held);
}

// The special item must have a SpecialMergeIndex with a row, because the row is dereferenced
// without a test. The range check relies on the special actions standing together in the enum from
// LevelUp to AddRecharge; a value outside that range becomes a plain swap.
MergeType ActionOf(const SlotDataItem& special) {
    const MergeType action{Metadata::IngameItemSpecialMerge.GetInfo(special.SpecialMergeIndex)->merge_action_type};
    return action >= MergeType::LevelUp && action <= MergeType::AddRecharge ? action : MergeType::Swap;
}

}  // namespace

// Only decides and changes nothing; CheckMerge acts on the answer. The order of the tests is the
// priority: cooking comes before a special action, and a special action before an ordinary merge.
MergeType BoardManage::OnCalculateMergeType(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) const {
    // An empty target also counts as a swap, which ExchangeItems then carries out as a move.
    if (pBeforeSlot == pAfterSlot || !pBeforeSlot->FindChildItem() || !pAfterSlot->FindChildItem())
        return MergeType::Swap;
    const SlotDataItem& dragged = *pBeforeSlot->Record();
    const SlotDataItem& target = *pAfterSlot->Record();
    // What is in a bubble has not been paid for.
    if (dragged.IsInBubble() || target.IsInBubble()) return MergeType::Swap;
    if (TakesIngredient(target, dragged)) return MergeType::Cooking;
    // Two items with the same SpecialMergeIndex skip this branch, so two equal special items can
    // still merge with each other below.
    if (dragged.SpecialMergeIndex != -1 && dragged.SpecialMergeIndex != target.SpecialMergeIndex &&
        target.IsUncovered())
        return ActionOf(dragged);
    // A MergeIndex of -1 means there is no next level, so two equal items at the end of their
    // chain just change places.
    return dragged.ItemIndex == target.ItemIndex && target.MergeIndex != -1 ? MergeType::Merge : MergeType::Swap;
}

// Swaps return early and leave the quest data alone. The other kinds go on to select the target
// cell and, except for the two recharge actions, to refresh the cooker quests and the quest list,
// in that order.
void BoardManage::CheckMerge(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) {
    const MergeType type = OnCalculateMergeType(pBeforeSlot, pAfterSlot);
    switch (type) {
        case MergeType::Swap:
            return ShouldSwapBack() ? OnSwapBack_Tutorial(pBeforeSlot) : OnSwap(pBeforeSlot, pAfterSlot);
        case MergeType::Merge:
            if (ShouldNotMerge()) return OnSwapBack_Tutorial(pBeforeSlot);
            OnMerge(pBeforeSlot, pAfterSlot);
            break;
        case MergeType::Cooking: OnMerge_Cooking(pBeforeSlot, pAfterSlot); break;
        default: OnMerge_SpecialItem(pBeforeSlot, pAfterSlot, type); break;
    }
    OnSetSelectMark(pAfterSlot);
    if (type == MergeType::SkipRecharge || type == MergeType::AddRecharge) return;
    Records().RefreshCookerQuestDatas();
    Panels().UpdateQuestList();
}

// The items change places only if the other cell and its item can both move; otherwise the dragged
// item goes back. It is also the fallback for merges and special actions that are refused.
void BoardManage::OnSwap(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) {
    RunReported([&] {
        const bool canTake = pAfterSlot != pBeforeSlot && pAfterSlot->IsSlotMovable() && pAfterSlot->IsItemMovable();
        canTake ? ExchangeItems(*pBeforeSlot, *pAfterSlot) : pBeforeSlot->SnapItemBack();
        OnSetSelectMark(pAfterSlot);
    });
}

// Both views are released first, then the records change, and only then is each view bound to the
// record of its new cell. Binding earlier would tie a view to the record from before the exchange.
// The source must hold an item; the target may be empty.
void BoardManage::ExchangeItems(Slot& source, Slot& target) {
    const auto settle = [](const Ref<Item>& item, Slot& cell) {
        // There is no displaced item when the target was empty.
        if (!item) return;
        item->ChangeSlotData(cell.Record());
        // The overlays of bubbles and chests follow a slot, not a record.
        item->SetItemDetailUI();
        cell.SetChildItem(item->GetNode());
        cell.SnapItemBack();
    };
    const Ref<Item> dragged = source.ReleaseItem();
    const Ref<Item> displaced = target.ReleaseItem();
    Records().ChangeSlotData_bySlotData(source.SlotIndex(), target.SlotIndex());
    if (displaced) displaced->SetItemBoardLayer(source.GetNode());
    dragged->SetItemBoardLayer(target.GetNode());
    settle(displaced, source);
    settle(dragged, target);
}

void BoardManage::OnMerge(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) {
    const Shared<SlotDataItem> target = pAfterSlot->Record();
    // Read before RaiseLevel changes the target, because the bubble and the tutorial need the
    // index of the item this merge makes.
    const int result = target->MergeIndex;
    if (RefuseLoadedCooker(*pBeforeSlot->Record()) || RefuseLoadedCooker(*target))
        return OnSwap(pBeforeSlot, pAfterSlot);
    OnPlaySound_Merge(target->ItemIndex);
    RaiseLevel(*pBeforeSlot, *pAfterSlot);
    pAfterSlot->FindChildItem()->SetMergeAnimation();
    InfoManager::Instance()->DailyQuest->AddMissoinCount(DailyMissionType::Merge, 1);
    TryMakeBubbleCopy(*pAfterSlot, result);
    CompleteTutorial_Merge(result);
    CheckTutorial_Merge();
}

// Shared by the ordinary merge and the LevelUp special item. The target's view is kept and bound
// to the raised record, while the source loses its view and passes its slot index to the record
// change. The next item index is read from the view before it is rebound.
void BoardManage::RaiseLevel(Slot& source, Slot& target) {
    const Ref<Item> item = target.FindChildItem();
    source.RemoveItemView();
    Records().LevelUpSlotData_bySlotData(target.SlotIndex(), item->GetMergeItemIndex(), source.SlotIndex());
    item->ChangeSlotData(target.Record());
    item->LevelUp();
    SetBoxItemSlotFalse_Neighbor(target.SlotIndex());
}

// Offers a copy of the merged item in a bubble, if there is an empty cell, the quest wave is far
// enough and the bubble limit is not reached.
void BoardManage::TryMakeBubbleCopy(const Slot& origin, int itemIndex) {
    const Ref<Slot> cell = FindEmptyItemSlot_Neighbor(origin.SlotIndex());
    if (!cell || Wave() < GameDefine::open_questwave_bubble || GetBubbleCount() >= GameDefine::mainboard_bubble_limit)
        return;
    const int chance = Metadata::IngameItem.GetInfo(itemIndex)->bubble_probability;
    // With a chance of 500, a roll of 500 makes a bubble and 501 does not. Zero is ruled out
    // first, since a roll of 0 would otherwise pass.
    if (chance <= 0 || chance < Random::Range(0, kBubbleOdds)) return;

    const Shared<SlotDataItem> bubble = Records().ItemInfoToSlotDic(cell->SlotIndex(), itemIndex);
    bubble->BubbleEndTicks = DateTime::Now().AddSeconds(kBubbleSeconds).Ticks();
    Records().AddBubbleSlotData_byKey(cell->SlotIndex(), bubble);
    // Comes after the record is made, because FlyItemInto reads the item index from the cell's
    // record.
    FlyItemInto(origin.Position(), *cell);
    if (!User().IsTutorialDone(TutorialType::Bubble1)) Popups().OnCreateTutorialPopup(TutorialType::Bubble1);
}

int BoardManage::GetBubbleCount() const {
    return static_cast<int>(
        std::ranges::count_if(_slotTable, [](const auto& entry) { return entry.second->Record()->IsInBubble(); }));
}

void BoardManage::SetBoxItemSlotFalse_Neighbor(int nSlotIndex) {
    for (const glm::ivec2& step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const glm::ivec2 at = Helper::GetSlotXY(nSlotIndex) + step;
        // A column off the board is dropped before it becomes a slot index. A row off the board is
        // left to the lookup, where a null cell is skipped.
        if (at.x < 0 || at.x >= GameDefine::Board_Max_X) continue;
        if (const Ref<Slot> cell = GetSlotObject_bySlotIndex(Helper::GetSlotIndex(at.x, at.y))) cell->SetBoxFalse();
    }
}

void BoardManage::OnPlaySound_Merge(int nItemIndex) {
    PlaySound("merge" + std::to_string(_mergeSound.Advance(nItemIndex)));
}

}  // namespace game
