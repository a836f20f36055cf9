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
    void OpenBoard();
    /// A closed board is only transparent: flights and self-producers go on.
    void CloseBoard();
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
    void CheckMerge(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    MergeType OnCalculateMergeType(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot) const;
    /// Moves the item, exchanges the two, or returns the item when the other cell cannot take it.
    void OnSwap(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    void OnMerge(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    void SetBoxItemSlotFalse_Neighbor(int nSlotIndex);
    int GetBubbleCount() const;
    void OnPlaySound_Merge(int nItemIndex);
    void ClearMergeSoundData() { _mergeSound = {}; }

    // Special items.
    /// Uses the special item up on the target, or exchanges the two when it cannot act there.
    void OnMerge_SpecialItem(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot, MergeType eType);

    // Cooking.
    void OnMerge_Cooking(Ref<Slot> pBeforeSlot, Ref<Slot> pAfterSlot);
    /// Hands out a finished dish.
    void OnClick_Cooker(Ref<Slot> cell);
    /// The ingredient returns as a fresh item. The caller redraws the tool.
    void PullOut_CookerIngredient(Shared<SlotDataItem> pData, Shared<SlotDataItem> pIngredientData);
    /// Gives the tools the ingredient hints of the dishes that orders still need.
    void CheckCooker2();

    // Taps. The first tap selects a cell, and a tap on the selected cell uses its item.
    void CheckClick(Ref<Slot> cell);
    ClickType OnCalculateClickType(Ref<Slot> cell);
    void OnClick_TabReward(Ref<Slot> cell);
    void OnDone_RewardAnimation();

    // Production.
    /// Writes a new item's record into the target cell and flies its view there from a point of the world.
    void PlaceNewItem(int itemIndex, Vec3 from, Slot& target);
    /// The flight alone, for a record that is in place already.
    void FlyItemInto(Vec3 from, Slot& target);
    void OnCreateItem_FromRecharge(Ref<Slot> cell);
    /// Makes the next item of a starting generator's opening sequence.
    void CreateFixedItem(Ref<Slot> afterSlot, Ref<Slot> emptySlot);
    /// The caller has taken the charge.
    void OnCreateItem_FromSelfRecharge(Shared<SlotDataItem> pData, int nAfterSlotIndex, Ref<Slot> pEmptySlot);
    void OnCreateItem_Dispose(Ref<Slot> cell);
    void OnClick_Chest(Ref<Slot> cell);
    void Open_Chest(Ref<Slot> pChestSlot);
    void OnPlaySound_Create();
    /// Popping the reward stack and saving the board are left to the caller.
    void CreateItemFromRewardList(int nItemIndex, Vec3 vStartPos, Ref<Slot> pEmptySlot);
    /// Only for show: an item flies from the inventory button to the order, and reports its arrival.
    void CreateItemFromInventoryToQuest(int nQuestIndex, int nItemIndex, Ref<Node> pTargetObject);

    // Marks.
    void SetAllSlotColor();
    SlotColor GetSlotColorType(int slotIndex) const;
    /// Gives the cell of a lifted item its plain colour.
    void SetSlotColor_None(int slotIndex);
    void CalculateBoardLockMark();
    /// Opens the cells of every level that the player has reached.
    void UpdateBoardLockInfo();
    /// Marks the cell's item and has the bottom panel describe it; nothing for a cell without one.
    void OnSetSelectMark(Ref<Slot> cell);
    void OnSetSelectMark_ForMerge(Ref<Slot> cell) { OnSetSelectMark(std::move(cell)); }
    void OnSetSelectMarkDisable();
    /// Also empties the bottom panel.
    void SetSelectNone();

    // Idle hints.
    void InitHintTimer();
    /// Hides the hand and starts the idle time over.
    void RefreshIngameHint();
    void StopAllHintTimer();
    void CheckForHints();
    bool CheckAndShowCookingHint();
    bool ShouldShowGenerateHint();
    void ShowMergeHintHand();
    void RefineQuestItemList();
    /// The pair that helps the orders most, with an item that can be dragged first; both empty when there is none.
    std::pair<Ref<Slot>, Ref<Slot>> GetMergables() const;
    /// Marks that pair and no other item.
    bool FindMergeables();
    bool ShouldShowMergeHint();
    /// Marks the first pair of equal items, dust first, whatever the orders need.
    void CalculateMergeAbleTwoObject();
    bool IsAnyMergables() const;
    void StopMergeAbleTwoObject();

    // Tutorial.
    /// Whether the shown step forbids moving items about.
    bool ShouldSwapBack() const;
    bool ShouldNotMerge() const;
    void OnSwapBack_Tutorial(Ref<Slot> pBeforeSlot);
    /// True when it opened a step.
    bool CheckTutorial_Merge();
    void CheckTutorial_Other();
    void CheckTutorial_OnCheckAction();
    void CheckTutorial_Generate(int madeItem);
    void CompleteTutorial_Merge(int mergedItem);
    void CompleteTutorial_Generate(int rechargeIndex, int madeItem);
    // The cells that steps point at; -1 when there is none.
    int GetAnyNormalSlotIndex() const;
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
