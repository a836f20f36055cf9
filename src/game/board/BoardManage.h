#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/UiFwd.h"
#include "game/board/rules/ClickType.h"
#include "game/board/rules/MergePairSearch.h"
#include "game/board/rules/MergeSoundStreak.h"
#include "game/board/rules/MergeType.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"
#include "game/core/UniTimer.h"
#include "game/player/enums/SlotColor.h"
#include "game/player/records/SlotDataItem.h"

namespace game {

class BottomLayerManage;
class Item;
class Slot;

/// The controller of the merge board. It turns taps and drops into changes of the saved records and keeps the cells'
/// item views in step: a record changes first, then its view is redrawn.
///
/// Each group of methods below has its own file in controller/. What needs no view is in rules/.
class BoardManage : public Component {
public:
    // Life cycle and cells.
    /// The cells exist one frame later.
    void Init(Ref<BottomLayerManage> pBottomLayerManage) { OnInit(std::move(pBottomLayerManage)).Forget(); }
    bool IsInitDone() const { return m_IsInit; }
    void SetInitDoneFalse() { m_IsInit = false; }
    /// Opening the board is when a due tutorial step, or else the orders' news, gets its turn.
    void OpenBoard();
    /// A closed board is only transparent: flights and self-producers go on.
    void CloseBoard();
    /// The block takes every touch meant for the board, while nothing there may be moved.
    void SetActiveBoardBlock(bool active);
    /// Empty for an index outside the board.
    Ref<Slot> GetSlotObject_bySlotIndex(int slotIndex) const;
    /// The view that rests in that cell, if any.
    Ref<Item> FindItem(int slotIndex) const;
    /// The nearest free cell, ring by ring; within a ring the highest, then the leftmost.
    Ref<Slot> FindEmptyItemSlot(int nSlotIndex) const;
    /// The first ring only.
    Ref<Slot> FindEmptyItemSlot_Neighbor(int nSlotIndex) const;
    /// The first cell whose record is empty, even a busy one.
    Ref<Slot> FindAnyEmptyItemSlot() const;
    /// The one entry for what a finger does. A tap passes the same cell twice.
    void OnCheckUserAction(bool IsDrag, Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);

    // Drops.
    /// A shown tutorial step may send the item back instead of a swap or a merge.
    void CheckMerge(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    /// What is in a bubble only swaps, and a tool that can take the dragged item cooks before anything else.
    MergeType OnCalculateMergeType(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) const;
    /// Moves the item, exchanges the two, or returns the item when the other cell cannot take it.
    void OnSwap(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    /// A loaded cooking tool is never merged away: the two swap instead.
    void OnMerge(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    /// Opens the boxes of the four cells beside it: left, right, above and below.
    void SetBoxItemSlotFalse_Neighbor(int nSlotIndex);
    int GetBubbleCount() const;
    /// Merges in a row climb through the numbered merge sounds.
    void OnPlaySound_Merge(int nItemIndex);
    /// Ends the run of merge sounds, so that the next merge starts low.
    void ClearMergeSoundData() { _mergeSound = {}; }

    // Special items.
    /// Uses the special item up on the target, or exchanges the two when it cannot act there.
    void OnMerge_SpecialItem(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot, MergeType eType);

    // Cooking.
    /// The dragged item becomes an ingredient inside the tool.
    void OnMerge_Cooking(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    /// Hands out a finished dish.
    void OnClick_Cooker(Ref<Slot> cell);
    /// The ingredient returns as a fresh item. The caller redraws the tool.
    void PullOut_CookerIngredient(Shared<SlotDataItem> pData, Shared<SlotDataItem> pIngredientData);
    /// Gives the tools the ingredient hints of the dishes that orders still need.
    void CheckCooker2();

    // Taps. The first tap selects a cell, and a tap on the selected cell uses its item.
    /// An item that cannot be moved is only selected, and dust says so with a sound.
    void CheckClick(Ref<Slot> cell);
    /// An item in a bubble, or one without a use, is explained; a tap on an empty cell empties the panel.
    ClickType OnCalculateClickType(Ref<Slot> cell);
    /// Currencies fly to the top bar; the other rewards leave the cell without the breaking effect and act at once.
    void OnClick_TabReward(Ref<Slot> cell);
    /// The top bar counts a tap reward once it has landed.
    void OnDone_RewardAnimation();

    // Production.
    /// Writes a new item's record into the target cell and flies its view there from a point of the world.
    void PlaceNewItem(int itemIndex, Vec3 from, Slot& target);
    /// The flight alone, for a record that is in place already.
    void FlyItemInto(Vec3 from, Slot& target);
    /// Without energy it offers some; a starting generator first works through its fixed opening sequence.
    void OnCreateItem_FromRecharge(Ref<Slot> cell);
    /// Makes the next item of a starting generator's opening sequence.
    void CreateFixedItem(Ref<Slot> afterSlot, Ref<Slot> emptySlot);
    /// The caller has taken the charge.
    void OnCreateItem_FromSelfRecharge(Shared<SlotDataItem> pData, int nAfterSlotIndex, Ref<Slot> pEmptySlot);
    /// Each use costs one energy; the last use breaks the item and leaves its successor, if any, in its cell.
    void OnCreateItem_Dispose(Ref<Slot> cell);
    /// A closed chest starts opening; an open one gives an item a tap and breaks with the last.
    void OnClick_Chest(Ref<Slot> cell);
    /// Only one chest opens at a time; a tap on another meanwhile gets a toast.
    void Open_Chest(Ref<Slot> pChestSlot);
    /// The sound of an item coming out of a generator; disposables and chests give theirs without a sound.
    void OnPlaySound_Create();
    /// Popping the reward stack and saving the board are left to the caller.
    void CreateItemFromRewardList(int nItemIndex, Vec3 vStartPos, Ref<Slot> pEmptySlot);
    /// Only for show: an item flies from the inventory button to the order, and reports its arrival.
    void CreateItemFromInventoryToQuest(int nQuestIndex, int nItemIndex, Ref<Node> pTargetObject);

    // Marks.
    /// Green for what an order wants, orange for a finished dish; everything else keeps the chequered ground.
    void SetAllSlotColor();
    /// Of several orders that want the item, the last one decides.
    SlotColor GetSlotColorType(int slotIndex) const;
    /// Gives the cell of a lifted item its plain colour.
    void SetSlotColor_None(int slotIndex);
    /// One mark for each level whose cells are still locked, centred over them.
    void CalculateBoardLockMark();
    /// Opens the cells of every level that the player has reached.
    void UpdateBoardLockInfo();
    /// Marks the cell's item and has the bottom panel describe it; nothing for a cell without one.
    void OnSetSelectMark(Ref<Slot> cell);
    /// No different from OnSetSelectMark.
    void OnSetSelectMark_ForMerge(Ref<Slot> cell) { OnSetSelectMark(std::move(cell)); }
    /// Leaves the bottom panel as it is.
    void OnSetSelectMarkDisable();
    /// Also empties the bottom panel.
    void SetSelectNone();

    // Idle hints.
    /// The idle hint and the tutorial's merge hint each wait an interval of the Define table.
    void InitHintTimer();
    /// Hides the hand and starts the idle time over.
    void RefreshIngameHint();
    /// Also hides the hand and the reward button's hint.
    void StopAllHintTimer();
    /// A cooking move first, else a merge, else a generator that makes what an order lacks.
    void CheckForHints();
    /// Only up to the wave in the Define table: from an ingredient on the board to the idle tool that lacks it.
    bool CheckAndShowCookingHint();
    /// Points at the best idle generator of a chain whose product an order still lacks; true when it did.
    bool ShouldShowGenerateHint();
    /// Dust never moves, so the hand drags the other item onto it.
    void ShowMergeHintHand();
    /// Groups what the orders need by chain, for the hints.
    void RefineQuestItemList();
    /// The pair that helps the orders most, with an item that can be dragged first; both empty when there is none.
    std::pair<Ref<Slot>, Ref<Slot>> GetMergables() const;
    /// Marks that pair and no other item.
    bool FindMergeables();
    /// Marks the pair, as FindMergeables does.
    bool ShouldShowMergeHint();
    /// Marks the first pair of equal items, dust first, whatever the orders need.
    void CalculateMergeAbleTwoObject();
    /// Whether the marked pair still lies on the board and can merge.
    bool IsAnyMergables() const;
    /// Ends every merge-hint pulse on the board.
    void StopMergeAbleTwoObject();

    // Tutorial.
    /// Whether the shown step forbids moving items about.
    bool ShouldSwapBack() const;
    /// The step that teaches serving an order forbids merges.
    bool ShouldNotMerge() const;
    /// The dragged item returns to its own cell.
    void OnSwapBack_Tutorial(Ref<Slot> pBeforeSlot);
    /// True when it opened a step.
    bool CheckTutorial_Merge();
    /// The first cooking steps: a blender part in the reward stack, then on the board, then blender and strawberry.
    void CheckTutorial_Other();
    /// A due merge step first, else the inventory, selling or chest step that a full board or a chest calls for.
    void CheckTutorial_OnCheckAction();
    /// A strawberry made while the blender waits opens the next cooking step.
    void CheckTutorial_Generate(int madeItem);
    /// Reports the due step done when this merge is the one that it asks for.
    void CompleteTutorial_Merge(int mergedItem);
    /// Reports the due step done when this generator and product are the ones that it asks for.
    void CompleteTutorial_Generate(int rechargeIndex, int madeItem);
    // The cells that steps point at; -1 when there is none.
    /// The first cell that holds a usable item.
    int GetAnyNormalSlotIndex() const;
    /// An item that sells without a question, and that is no generator, tool, chest or disposable.
    int GetAnySellableSlotIndex() const;
    /// A chest that is closed and has a wait ahead of it.
    int GetAnyChestSlotIndex() const;

    /// One switch for the visibility and the touches of everything on the board.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> m_pBoardBlock;

protected:
    void Start() override;

private:
    Task<> OnInit(Ref<BottomLayerManage> bottomLayer);
    Ref<Slot> FindFreeCellWithin(int slotIndex, int radius) const;
    std::vector<Ref<Item>> RestingItems() const;

    void ExchangeItems(Slot& source, Slot& target);
    /// The source's item is used up and the target's becomes the next level.
    void RaiseLevel(Slot& source, Slot& target);
    void TryMakeBubbleCopy(const Slot& origin, int itemIndex);

    // Each answers false, having changed nothing, when the target does not suit.
    bool TrySpecialAction(Slot& special, Slot& target, MergeType type);
    bool TryLevelUp(Slot& special, Slot& target);
    bool TrySplit(Slot& special, Slot& target);
    bool Clone(Slot& special, Slot& target);

    void CollectCurrency(Slot& cell, RewardType type, int amount);
    void SkipGeneratorTime(int seconds);
    void SkipCookingTime(int seconds);
    void ClearSelection();

    void Generate(Slot& generator, Slot& target, int itemIndex);
    /// The item breaks, and the selection goes with it.
    void BreakItem(Slot& cell);
    /// False when this chest or another one is opening already.
    bool TryStartChest(Slot& cell);

    void MarkPair(Ref<Slot> one, Ref<Slot> two);

    std::map<int, Ref<Slot>> _slotTable;
    std::map<int, Ref<Image>> _backgroundSlotTable;
    /// The cell of the last drop or tap, which the next tap uses.
    Ref<Slot> _currentSlot;
    MergeSoundStreak _mergeSound;
    /// By the level that opens the cells under it.
    std::map<int, Ref<Node>> m_pLockMark;
    bool m_IsInit = false;

    std::optional<UniTimer> _normalHintTimer;
    std::optional<UniTimer> _tutorialHintTimer;
    Ref<Slot> _mergeableOne;
    Ref<Slot> _mergeableTwo;
    OrderItemsByCategory _refinedQuestItems;
};

}  // namespace game
