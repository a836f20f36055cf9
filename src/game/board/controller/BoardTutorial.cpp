// Where the board opens tutorial steps, reports them done, and keeps the player inside them.
#include "game/board/BoardContext.h"
#include "game/orders/tutorial/TutorialItems.h"

namespace game {

using namespace board_context;
using namespace TutorialItems;
using enum TutorialType;

namespace {

// As madeItem in a GenerateStep, this lets whatever the generator makes complete the step.
constexpr int kAnyItem = -1;
constexpr int kFirstSellWave = 22;

// The step is done when a merge reports exactly mergedItem while the step is due after the
// previous one.
struct MergeStep {
    TutorialType previous, step;
    int mergedItem;
};

constexpr MergeStep kMergeSteps[] = {
    {RewardList_2, MergeGenerator1_1, kBasket2},        {MergeGenerator1_1, MergeGenerator1_2, kBasket3},
    {MergeGenerator1_2, MergeGenerator1_3, kBasket},    {GenerateItem1_2, MergeItem1, kStrawberry},
    {OutMeta2_2, MergeGenerator2_1, kDispenser2},       {MergeGenerator2_1, MergeGenerator2_2, kDispenser3},
    {MergeGenerator2_2, MergeGenerator2_3, kDispenser}, {Cooker1, Cooker2, kBlender},
};

// The generator is matched against the recharge index that the caller passes to
// CompleteTutorial_Generate.
struct GenerateStep {
    TutorialType previous, step;
    int generator, madeItem;
};

// The first two rows want the same item from the same generator, so only the check of the previous
// step tells them apart.
constexpr GenerateStep kGenerateSteps[] = {
    {GeneratorInfo1, GenerateItem1_1, kBasket, kBlueberry},
    {GenerateItem1_1, GenerateItem1_2, kBasket, kBlueberry},
    {QuestComplete1, GenerateItem2, kBasket, kAnyItem},
    {GeneratorInfo2_2, GenerateItem3, kDispenser, kAnyItem},
};

/// In these an item that moved would be out of the overlay's hole, and out of reach.
constexpr TutorialType kStepsWithoutMoves[] = {
    MergeGenerator1_1, MergeGenerator1_2, MergeGenerator1_3, GenerateItem1_1,   GenerateItem1_2, MergeItem1,
    QuestComplete1,    MergeGenerator2_1, MergeGenerator2_2, MergeGenerator2_3, Cooker2,         Cooker9,
};

// The current index counts only while a tutorial is active, so one left over from a closed popup
// cannot match.
bool IsShown(TutorialType step) {
    return Popups().IsTutorialActive() && TutorialType{Popups().GetCurrentTutorialIndex()} == step;
}

bool BoardHolds(int itemIndex) {
    return Records().GetExistQuestItemCount_OnlyBoard(itemIndex) > 0;
}

// The answer is always true, so that a caller can open a step and report it in one expression.
bool Open(TutorialType step) {
    Popups().OnCreateTutorialPopup(step);
    return true;
}

// Answers the index of the first record, in the order of the slot table, that has an item row, is
// usable and passes the given test, or -1 when none does.
int FirstUsableSlot(const std::function<bool(const SlotDataItem&, const IngameItemInfo::Info&)>& suits) {
    for (const auto& [index, record] : Records().GetBoardData()->SlotData) {
        const auto item = Metadata::IngameItem.GetInfo(record->ItemIndex);
        if (item && record->IsUsable() && suits(*record, *item)) return index;
    }
    return -1;
}

}  // namespace

// One tutorial index is current at a time, so at most one step of the list can match.
bool BoardManage::ShouldSwapBack() const {
    return std::ranges::any_of(kStepsWithoutMoves, IsShown);
}

// This step is among kStepsWithoutMoves too. The merge steps listed there are not blocked here,
// since the player can complete them only by merging.
bool BoardManage::ShouldNotMerge() const {
    return IsShown(QuestComplete1);
}

void BoardManage::OnSwapBack_Tutorial(Ref<Slot> pBeforeSlot) {
    pBeforeSlot->SnapItemBack();
}

// Answers whether it opened a step, so that CheckTutorial_OnCheckAction does not open a second one
// on top.
bool BoardManage::CheckTutorial_Merge() {
    if (User().IsIngameTutorialAllDone() && User().IsCookerTutorialAllDone()) return false;
    if (User().IsTutorialDue(OutMeta2_2, MergeGenerator2_1) && BoardHolds(kDispenser1)) return Open(MergeGenerator2_1);
    return User().IsTutorialDue(Cooker4, Cooker5) && BoardHolds(kStrawberry) && Open(Cooker5);
}

// At most one step opens per call. Cooker1 waits for the blender part at the front of the reward
// list, Cooker2 for the part on the board, and Cooker3 for the finished blender together with a
// strawberry.
void BoardManage::CheckTutorial_Other() {
    if (User().IsCookerTutorialAllDone()) return;
    if (!User().IsTutorialDone(Cooker1) && InfoManager::Instance()->RewardList->GetFrontItemIndex() == kBlenderPart) {
        Open(Cooker1);
    } else if (!User().IsTutorialDone(Cooker2) && BoardHolds(kBlenderPart)) {
        Open(Cooker2);
    } else if (User().IsTutorialDue(Cooker2, Cooker3) && BoardHolds(kBlender) && BoardHolds(kStrawberry)) {
        Open(Cooker3);
    }
}

void BoardManage::CheckTutorial_OnCheckAction() {
    if (CheckTutorial_Merge()) return;
    const bool isFull = !FindAnyEmptyItemSlot();
    // The inventory step needs a full board and a free inventory slot, so that the player has both
    // a reason to store an item and a place for it.
    if (!User().IsTutorialDone(Inventory1) && Wave() >= GameDefine::open_questwave_inventory && isFull &&
        InfoManager::Instance()->Inventory->IsRemainEmptyInventorySlot()) {
        Open(Inventory1);
    } else if (!User().IsTutorialDone(Sell1) && User().IsInventoryTutorialAllDone() && Wave() >= kFirstSellWave &&
               isFull && !_mergeableOne && !_mergeableTwo) {
        Open(Sell1);
    } else if (!User().IsTutorialDone(Chest1) && GetAnyChestSlotIndex() != -1 &&
               Records().GetIsAlreadyChestOpenProcessIndex() == -1) {
        Open(Chest1);
    }
}

// Opens the same step as CheckTutorial_Merge, but for a strawberry that was just made, and not
// while another tutorial is showing.
void BoardManage::CheckTutorial_Generate(int madeItem) {
    if (User().IsCookerTutorialAllDone() || Popups().IsTutorialActive()) return;
    if (madeItem == kStrawberry && User().IsTutorialDue(Cooker4, Cooker5)) Open(Cooker5);
}

// The first row that fits ends the search, so one merge reports one step at most. For example,
// kBasket3 reports MergeGenerator1_2, provided that this step is due after MergeGenerator1_1.
void BoardManage::CompleteTutorial_Merge(int mergedItem) {
    for (const MergeStep& row : kMergeSteps) {
        if (row.mergedItem == mergedItem && User().IsTutorialDue(row.previous, row.step))
            return Popups().OnCheckTutorialUserAction(row.step);
    }
}

void BoardManage::CompleteTutorial_Generate(int rechargeIndex, int madeItem) {
    // CompleteTutorial_Merge has no such early exit, because its table also holds Cooker2, which
    // belongs to the cooker tutorial.
    if (User().IsIngameTutorialAllDone()) return;
    for (const GenerateStep& row : kGenerateSteps) {
        // When GenerateItem1_1 is over and kBasket makes another kBlueberry, the first row still
        // matches but is no longer due, so the second row reports GenerateItem1_2.
        const bool matches = row.generator == rechargeIndex && (row.madeItem == kAnyItem || row.madeItem == madeItem);
        if (matches && User().IsTutorialDue(row.previous, row.step))
            return Popups().OnCheckTutorialUserAction(row.step);
    }
}

int BoardManage::GetAnyNormalSlotIndex() const {
    return FirstUsableSlot([](const auto&, const auto&) { return true; });
}

// Besides a price, the item must have no other use: it produces nothing, carries no sellnoti flag,
// and its chest, cooker and disposable indexes are all -1.
int BoardManage::GetAnySellableSlotIndex() const {
    return FirstUsableSlot([](const auto&, const IngameItemInfo::Info& item) {
        return item.sell_gold_price > 0 && !item.sellnoti && !item.is_create() && !item.is_self_create() &&
               item.chest_idx == -1 && item.cooker_idx == -1 && item.dispose_idx == -1;
    });
}

// Only the cell's record is tested, since the state of a chest belongs to the single item and not
// to its row in the item table.
int BoardManage::GetAnyChestSlotIndex() const {
    return FirstUsableSlot([](const SlotDataItem& record, const auto&) {
        return record.ChestIndex != -1 && record.ChestInfo.OpenedTimeTicks > 0 && !record.ChestOpened;
    });
}

}  // namespace game
