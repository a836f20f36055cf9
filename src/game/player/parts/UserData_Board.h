#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/core/RewardType.h"
#include "game/player/enums/SlotColor.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/BoardDataItem.h"

namespace game {

/// The records of the merge board and the rules that advance them with time.
///
/// Gestures and item views are BoardManage's business, not this class's. Unless a method says so, it
/// neither saves nor touches a view. The bodies are split by topic over UserData_Board.cpp, UserData_BoardQueries.cpp
/// and UserData_BoardTimers.cpp.
class UserData_Board : public StoredPart {
public:
    explicit UserData_Board(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(Shared<BoardDataItem> data);
    Shared<BoardDataItem> GetBoardData() const { return UserData_BoardData; }

    /// Fills the record's unsaved fields from the tables and returns it; an unknown item gives a new empty record.
    Shared<SlotDataItem> SetClientInfo(Shared<SlotDataItem> slotData) const;
    /// Mends a loaded record: negative charges or times, and dust over another item than the slot started with.
    void CheckItemException(Shared<SlotDataItem> pSlotData) const;
    /// The record of a brand-new item, not yet stored anywhere. Item 0 gives a record without an item.
    Shared<SlotDataItem> ItemInfoToSlotDic(int slotIndex, int itemIndex);

    // Changes. A slot index outside the board changes nothing.
    /// Puts a new item in the slot and in the collection book.
    void CreateSlotData_byCreateItem(int nEmptySlotIndex, int nCreatedItemIndex);
    /// Gives the slot a new empty record; whoever holds the old one keeps it unchanged.
    void DeleteSlotData_byKey(int nSlotIndex);
    /// Puts an existing item into an empty slot and has the cell show it.
    void AddSlotData_byKey(int nSlotIndex, Shared<SlotDataItem> pData);
    /// The same without a view.
    void AddBubbleSlotData_byKey(int nSlotIndex, Shared<SlotDataItem> pData);
    /// Stores the record as it is.
    void ChangeSlotData_bySlotData(int nSlotIndex, Shared<SlotDataItem> pData);
    /// Swaps two slots.
    void ChangeSlotData_bySlotData(int nBeforeSlotIndex, int nAfterSlotIndex);
    /// Records a merge into the "after" slot, carrying over the charges of both items. Saves.
    void LevelUpSlotData_bySlotData(int nAfterSlotIndex, int nMergeItemIndex, int nBeforeSlotIndex);
    /// Puts a new item of the given index in both slots.
    void SplitSlotData_byKey(int nAfterSlotIndex, int nEmptySlotIndex, int nSplitItemIndex);
    /// Stores the slot's item, removes its view and saves; the view snaps back when the item cannot be stored.
    void MoveItemToInventory_byKey(int nSlotIndex, bool IsServerSave);
    /// An item that comes to light this way enters the collection book.
    void SetSlotStateInfo_bySlot(int nSlotIndex, bool IsLock, bool IsBox);
    void ChangeChestTimeInfo_bySlot(int nSlotIndex, std::int64_t lChestOpenTick);
    void InitRechargeItemInfo(int nSlotIndex, int remainUseCount);
    void InitSelfRechargeItemInfo(int nSlotIndex);
    void CheckLevelUpSlotForFixed(int slotIndex, int remainUseCount);

    // Queries. Searches go by ascending slot index and give -1 or an empty record when they find nothing.
    /// Empty for an index outside the board; the next four throw for one.
    Shared<SlotDataItem> GetSlotData_byKey(int nSlotIndex) const;
    int GetItemIndex_byKey(int nSlotIndex) const { return SlotAt(nSlotIndex)->ItemIndex; }
    bool IsLock_byKey(int nSlotIndex) const { return SlotAt(nSlotIndex)->IsLock; }
    bool IsBox_byKey(int nSlotIndex) const { return SlotAt(nSlotIndex)->IsBox; }
    bool IsDust_byKey(int nSlotIndex) const { return SlotAt(nSlotIndex)->IsDust; }
    /// The first slot that holds no item.
    int FindEmptySlotIndex() const;
    int GetItemSlotIndex_byStrUID(const std::string& strUID) const;
    Shared<SlotDataItem> GetUserData_SlotDic_byCookerUID(const std::string& strCookerUID) const;
    int GetBubbleItemSlotIndex() const;
    /// The slot of the chest that is opening.
    int GetIsAlreadyChestOpenProcessIndex() const;
    /// The item indexes of the cooking tools on the board.
    std::vector<int> GetBoardCookerDataList() const;
    int GetTabRewardItemSlotIndex(RewardType eType) const;
    /// The first closed chest that has a wait ahead of it.
    int GetTutorialChestSlotIndex() const;
    /// The first slot that holds an item and no dust.
    int GetFirstEmptySlotIndex() const;

    // Queries for the tutorial's highlights. They leave out the bottom row and dusty slots.
    int GetLastEmptySlotIndex() const;
    /// The slots furthest left, right, up and down.
    glm::vec4 GetOutSideSlotIndex() const;
    /// The world-space extent of the cells' centres, as left, right, bottom, top.
    glm::vec4 GetAvailableBoardArea() const;
    /// The same bounds for just two cells.
    glm::vec4 GetCookerBoardArea(int nCookerSlotIndex, int nTargetSlotIndex) const;
    /// A random item that may be stored; the empty text when there is none.
    std::string GetRandomInventoryStoreItemUID() const;

    // What the board holds for the orders.
    /// Usable items on the board and in the inventory.
    int GetExistQuestItemCount(int itemIndex) const;
    int GetExistQuestItemCount_OnlyBoard(int nItemIndex) const;
    /// The slots of up to itemCount usable items; a count below 1 means 1.
    std::vector<int> GetExistQuestItemSlotIndexList(int itemIndex, int itemCount) const;
    SlotColor GetSlotColorType(int slotIndex) const;
    /// Whether the shown orders need more of this dish than is at hand or cooking.
    bool IsItemNeedForCookingQuest(int itemIndex) const;
    /// Recounts the dishes still needed; call it after anything that makes or removes items.
    void RefreshCookerQuestDatas();

    // The starting generators, which follow fixed rules during the first waves. Each takes the generator's item.
    bool CheckIfFixedGenerator(int itemIndex) const;
    /// Whether the generator's opening sequence has items left.
    bool ShouldGenerateFixedItem(int itemIndex) const;
    int GetCreateFixedItemIndex(int itemIndex) const;
    /// Steps the opening sequence on and saves.
    void AddFixedGenerateCount(int itemIndex);
    int FruitBasketFixedGenerateCount() const { return UserData_BoardData->FruitBasketFixedGenerateCount; }
    int DispenserFixedGenerateCount() const { return UserData_BoardData->DispenserFixedGenerateCount; }
    int TrolleyFixedGenerateCount() const { return UserData_BoardData->TrolleyFixedGenerateCount; }

    // Time.
    /// Advances charges, cool-downs, chests and bubbles and lets self-producers produce; once per frame. Never saves.
    void Update();
    /// Starts the cool-down of a generator whose last charge is spent, and dims its view.
    void SetRechargeItemCoolTime(int nSlotIndex);
    void SetSelfRechargeItemCoolTime(int nSlotIndex);
    void CheckFixedGenerator(int slotIndex, Shared<SlotDataItem> slot);
    void CheckNormalGenerator(int slotIndex, Shared<SlotDataItem> slot);
    /// Restarts the countdown to the next upload of the board and cooker parts.
    void StartBoardSaveRoutine();
    void OnDoneTimerSaveBoard();

    Shared<BoardDataItem> UserData_BoardData;
    /// The running number in the UIDs made during this run.
    int UIDCount = 0;
    /// The dishes that are ordered but not yet made, with their counts.
    OrderedMap<int, int> _needCookItems;

private:
    void Upload(bool isForce) override;
    Shared<SlotDataItem> SlotAt(int slotIndex) const { return UserData_BoardData->SlotData.at(slotIndex); }
    bool PlaceInEmptySlot(int slotIndex, Shared<SlotDataItem> item);
    int GetFixedMaximum(const SlotDataItem& generator) const;
    void AdvanceGenerator(int slotIndex, Shared<SlotDataItem> slot);
    /// Returns whether it has a charge to spend.
    bool AdvanceSelfProducer(int slotIndex, SlotDataItem& slot, std::int64_t now);
    void AdvanceChest(int slotIndex, SlotDataItem& slot, std::int64_t now);
    /// Returns whether it is due to burst.
    bool AdvanceBubble(SlotDataItem& slot, std::int64_t now);
    void Produce(int slotIndex);
    void BurstBubble(int slotIndex);
    void ShowCoolDown(int slotIndex, bool isCoolingDown);
};

}  // namespace game
